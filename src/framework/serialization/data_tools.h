// Whole objects kept in the plain preference store, in resources and in files. Nothing here catches an
// error, and a failed load or save leaves what is stored as it was.
#pragma once

#include "framework/serialization/serializer.h"

namespace RVFramework {

class DataTools {
public:
    template <class T>
    static void SaveStruct(const std::string& dataname, const T& data) {
        StoreStream(dataname, Serialize(data));
    }

    // A missing key is an empty stream, which is an error: ask HasStruct first.
    template <class T>
    static T LoadStruct(const std::string& dataname) {
        return Deserialize<T>(StoredStream(dataname));
    }

    static bool HasStruct(const std::string& dataname);
    static void RemoveStruct(const std::string& dataname);

    // Reads the resource "data/" followed by `fileout`.
    static StreamRoot LoadFromFile(const std::string& fileout);

    // Replaces the file whole or not at all, and logs its name if its content changed.
    template <class T>
    static void SaveToFile(const T& obj, const std::string& fileout) {
        WriteStreamFile(Serialize(obj), fileout);
    }

private:
    static void StoreStream(const std::string& dataname, std::string_view stream);
    static std::string StoredStream(const std::string& dataname);
    static void WriteStreamFile(std::string_view stream, const std::string& fileout);
};

}  // namespace RVFramework
