import Proporzioni

// A proportion that cannot hold: a warning, in the impossible verdict's colour.
MessagePage {
    icon: "!"
    tone: Theme.impossible
}
