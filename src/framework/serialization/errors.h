// What writing or reading an object stream can throw.
#pragma once

#include <stdexcept>

namespace RVFramework {

// The bytes are not one whole, sound stream, or the object cannot be written as one.
struct SerializationError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The stream is sound but holds an object of another type than the one asked for.
struct InvalidCastError : SerializationError {
    using SerializationError::SerializationError;
};

}  // namespace RVFramework
