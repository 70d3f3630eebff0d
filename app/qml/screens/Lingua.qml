import Proporzioni

LanguagePage {}
