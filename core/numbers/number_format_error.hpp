#pragma once
// The one failure of the term arithmetic: a text that must be a number is not,
// or a reduction meets a zero denominator. Nothing in the library catches it.
#include <stdexcept>
#include <string>

namespace Orvanti::Operazioni {

class NumberFormatError : public std::runtime_error {
  public:
    explicit NumberFormatError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace Orvanti::Operazioni
