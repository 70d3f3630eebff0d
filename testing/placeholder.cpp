// In-memory platform: see in_memory_platform.hpp.
namespace Orvanti::testing_placeholder {}
