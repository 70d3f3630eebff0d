import Proporzioni

TheoryPage {}
