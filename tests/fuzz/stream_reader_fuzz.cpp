// Feeds arbitrary bytes to the MS-NRBF reader. The only acceptable failure is a SerializationError.
#include <cstdlib>
#include <fstream>
#include <map>

#include "framework/serialization/serializer.h"
#include "framework/values/xvalue.h"
#include "tables/modify_excel_data.h"
#include "tables/style_data.h"

using namespace RVFramework;

namespace {

// One field of every kind that the decoder knows.
struct Sample {
    int number = 0;
    float fraction = 0;
    bool flag = false;
    std::string text;
    std::vector<std::vector<int>> grid;
    std::vector<std::shared_ptr<std::string>> sharedTexts;
    Xfloat heldFraction;
    Xbool heldFlag;

    static constexpr std::string_view kTypeName = "Sample";
    static void Columns(auto&& column) {
        column("number", &Sample::number);
        column("fraction", &Sample::fraction);
        column("flag", &Sample::flag);
        column("text", &Sample::text);
        column("grid", &Sample::grid);
        column("sharedTexts", &Sample::sharedTexts);
        column("heldFraction", &Sample::heldFraction);
        column("heldFlag", &Sample::heldFlag);
    }
};

using StoreRecord = std::map<int, int>;
using SampleTable = std::vector<std::pair<int, Sample>>;

void Check(bool condition) {
    if (!condition) std::abort();
}

// A holder's text comes from the stream unchecked and is decoded only when its value is read.
template <class Row>
void ReadHolders(const std::vector<std::pair<int, Row>>& rows) {
    for (const auto& entry : rows) {
        Row::Columns([&row = entry.second](std::string_view, auto field) {
            if constexpr (Holder<std::remove_cvref_t<decltype(row.*field)>>) (void)(row.*field).Value();
        });
    }
}

template <class T>
void ReadHolders(const T&) {}

// Whatever decodes must be written to a stream that reads back as the same object.
template <class T>
void DecodeAs(const Nrbf::ObjectGraph& graph) {
    T object{};
    try {
        object = Nrbf::Decoder::Decode<T>(graph);
    } catch (const SerializationError&) {
        return;
    }
    ReadHolders(object);
    const std::string stream = Serialize(object);
    Check(Serialize(Deserialize<T>(stream)) == stream);
}

void WriteSeed(const std::string& path, const auto& root) {
    std::ofstream(path, std::ios::binary) << Serialize(root);
}

}  // namespace

// Sound streams to start from go into the corpus folder, which is the first argument.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (*argc < 2) return 0;
    const std::string corpus = (*argv)[1];
    const auto text = std::make_shared<std::string>("shared");
    const Sample sample{7, 1.5F, true, "史莱姆", {{1, 2}, {}}, {text, nullptr, text}, 0.25F, true};
    WriteSeed(corpus + "/store", StoreRecord{{4, 1}, {6, 1}});
    WriteSeed(corpus + "/table", SampleTable{{2, sample}, {1, sample}});
    WriteSeed(corpus + "/number", 15);
    WriteSeed(corpus + "/overrides",
              StoredRows<ModifyExcelData>{{3, {.ID = 3, .Data = "HeroInfo", .Key = 5002, .ArrayIndex = 0}}});
    WriteSeed(corpus + "/styles",
              StoredRows<StyleData>{{1, {.styleID = 1, .Prefab = "Prefabs/UI/UI_Message"}}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Nrbf::ObjectGraph graph;
    try {
        graph = Nrbf::ReadStream({reinterpret_cast<const char*>(data), size});
    } catch (const SerializationError&) {
        return 0;
    }
    Check(Nrbf::ReadStream(Nrbf::WriteStream(graph)).objects.size() == graph.objects.size());
    DecodeAs<StoreRecord>(graph);
    DecodeAs<SampleTable>(graph);
    DecodeAs<int>(graph);
    DecodeAs<StoredRows<ModifyExcelData>>(graph);
    DecodeAs<StoredRows<StyleData>>(graph);
    return 0;
}
