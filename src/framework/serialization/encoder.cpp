/*
 * Keeps the tables of objects and class shapes for the encoder's templates. Entries are appended
 * and not removed, so an index handed out stays valid while the tables grow.
 */
#include "framework/serialization/encoder.h"

#include "framework/serialization/errors.h"

namespace RVFramework::Nrbf {

Reference Encoder::Append(Object object) {
    graph.objects.push_back(std::move(object));
    return {graph.objects.size() - 1};
}

std::size_t Encoder::Intern(ClassShape shape) {
    for (std::size_t index = 0; index < graph.shapes.size(); ++index) {
        const ClassShape& known = graph.shapes[index];
        // Instances of one class with the same members share a shape.
        if (known.name == shape.name && known.memberNames == shape.memberNames) return index;
    }
    graph.shapes.push_back(std::move(shape));
    return graph.shapes.size() - 1;
}

void Encoder::Descend() {
    if (++depth > kMaxDepth) throw SerializationError("The object is nested too deeply to be written");
}

}  // namespace RVFramework::Nrbf
