import Proporzioni

// The board had no x: a question, in the colour of the actions.
MessagePage {
    icon: "?"
    tone: Theme.primary
}
