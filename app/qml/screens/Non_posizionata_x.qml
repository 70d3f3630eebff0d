import Proporzioni

MessagePage {}
