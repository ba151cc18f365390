/*
 * Checks that objects written to an MS-NRBF stream come back unchanged and that broken streams are
 * refused. Small helpers assemble records by hand, which gives the tests exact expected bytes as
 * well as malformed input. Decoding has two stages: StreamRoot reads the records, then a typed
 * decode turns them into C++ objects, and the hostile cases aim at one or the other.
 */
#include "framework/serialization/serializer.h"

#include <gtest/gtest.h>

#include "framework/values/xvalue.h"

using namespace RVFramework;
using namespace std::string_literals;

namespace {

using StoreRecord = std::map<int, int>;

// Sample graph type. Some tests fill it by position, so reordering the fields changes what those
// initialisers mean.
struct Room {
    std::string name;
    Xint gold;
    float light = 0;
    bool locked = false;
    std::shared_ptr<Room> north;
    std::shared_ptr<Room> south;

    static constexpr std::string_view kTypeName = "Room";
    static void Columns(auto&& column) {
        column("name", &Room::name);
        column("gold", &Room::gold);
        column("light", &Room::light);
        column("locked", &Room::locked);
        column("north", &Room::north);
        column("south", &Room::south);
    }
};

// Streams spelled out record by record, apart from the writer.
std::string Byte(int value) {
    return std::string(1, static_cast<char>(value));
}
// Low byte first. Byte keeps only eight bits, so negatives work too: Int(-3) gives FD FF FF FF.
std::string Int(int value) {
    return Byte(value) + Byte(value >> 8) + Byte(value >> 16) + Byte(value >> 24);
}
// A single length byte is enough only below 128 bytes, because longer lengths spread over several
// seven-bit groups. The library name, the longest text here, has 68.
std::string Text(const std::string& text) {
    return Byte(static_cast<int>(text.size())) + text;
}
// The header names object 1 as the root, so the records passed in have to define id 1 to form a
// sound stream.
std::string Stream(const std::string& records) {
    return Byte(0) + Int(1) + Int(-1) + Int(1) + Int(0) + records + Byte(11);
}
std::string String(int id, const std::string& text) {
    return Byte(6) + Int(id) + Text(text);
}
std::string RefTo(int id) {
    return Byte(9) + Int(id);
}
std::string ObjectArray(int id, int length) {
    return Byte(16) + Int(id) + Int(length);
}
std::string IntArray(int id, int length) {
    return Byte(15) + Int(id) + Int(length) + Byte(8);
}
std::string Library(int id) {
    return Byte(12) + Int(id) + Text("IsleOfSixteen, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
}
// Keys and Values point forward to ids 2 and 3, which the caller must append as arrays. The
// library takes id 4 to stay clear of them.
std::string StoreRecordClass() {
    return Library(4) + Byte(5) + Int(1) + Text("Dictionary`2[System.Int32,System.Int32]") + Int(2) +
           Text("Keys") + Text("Values") + Byte(2) + Byte(2) + Int(4) + RefTo(2) + RefTo(3);
}

TEST(Serializer, TheStoreRecordKeepsTheFormThatSavesRelyOn) {
    const std::string stream =
        Stream(StoreRecordClass() + IntArray(2, 2) + Int(4) + Int(6) + IntArray(3, 2) + Int(1) + Int(1));
    const StoreRecord record{{4, 1}, {6, 1}};
    EXPECT_EQ(Serialize(record), stream);
    EXPECT_EQ(Deserialize<StoreRecord>(stream), record);
}

TEST(Serializer, ReadsRecordsThatItNeverWrites) {
    // Four elements: "a", a run of two nulls, and a reference back to the first string. Nulls
    // decode to empty strings.
    const std::string stringArray =
        Byte(17) + Int(1) + Int(4) + String(2, "a") + Byte(13) + Byte(2) + RefTo(2);
    EXPECT_EQ(Deserialize<std::vector<std::string>>(Stream(stringArray)),
              (std::vector{"a"s, ""s, ""s, "a"s}));

    // The class is described once, under id -3, along with the first element. The second element
    // carries only its own id 5 and that -3, so the reader has to remember the description.
    const std::string holderClass =
        Byte(5) + Int(-3) + Text("Xint") + Int(1) + Text("Xvalue`1+InternalData") + Byte(1) + Int(2);
    const std::string typedArray =
        Byte(7) + Int(1) + Byte(0) + Int(1) + Int(2) + Byte(4) + Text("Xint") + Int(2);
    const auto holders =
        Deserialize<std::vector<Xint>>(Stream(Library(2) + typedArray + holderClass + String(4, "MTU=") +
                                              Byte(1) + Int(5) + Int(-3) + String(6, "LTE=")));
    EXPECT_EQ(std::vector<int>(holders.begin(), holders.end()), (std::vector{15, -1}));
}

TEST(Serializer, CopiesKeepValuesSharingAndCycles) {
    // The name has 20003 bytes, so its length needs three seven-bit groups, as two reach only
    // 16383. "IDE1" is Base64 for " 15"; the space would be lost if copying decoded and rewrote
    // the number.
    const auto hall =
        std::make_shared<Room>(Room{std::string(20000, 'h') + "厅", Xint("IDE1"), -0.25F, true});
    hall->north = hall->south = std::make_shared<Room>(Room{.name = "cellar", .north = hall});

    const auto copy = ObjTools::DeepCopy(hall);

    EXPECT_EQ(copy->name, hall->name);
    EXPECT_EQ(copy->gold.Internal(), "IDE1");
    EXPECT_EQ(copy->light, -0.25F);
    EXPECT_TRUE(copy->locked);
    EXPECT_NE(copy->north, hall->north);
    EXPECT_EQ(copy->north, copy->south);
    EXPECT_EQ(copy->north->north, copy);
    EXPECT_EQ(copy->north->south, nullptr);
    // Breaks both cycles, since the shared pointers would otherwise keep the rooms alive for good.
    hall->north->north = copy->north->north = nullptr;
}

TEST(Serializer, AnyKnownTypeCanBeTheRoot) {
    EXPECT_EQ(ObjTools::DeepCopy(-7), -7);
    EXPECT_EQ(ObjTools::DeepCopy("text"s), "text");
    EXPECT_EQ(ObjTools::DeepCopy(StoreRecord{}), StoreRecord{});
    EXPECT_EQ(ObjTools::DeepCopy(std::shared_ptr<Room>()), nullptr);
}

TEST(Serializer, ARootOfAnotherTypeIsAnInvalidCast) {
    EXPECT_THROW(Deserialize<StoreRecord>(Serialize(std::map<int, std::string>{})), InvalidCastError);
    EXPECT_THROW(Deserialize<Room>(Serialize("Room"s)), InvalidCastError);
    EXPECT_THROW(Deserialize<std::vector<int>>(Serialize(std::vector{1.5F})), InvalidCastError);
}

TEST(Serializer, WhateverDepthItWritesItReads) {
    auto room = std::make_shared<Room>();
    // Together with the room made before the loop, this builds a chain of kMaxDepth - 2 rooms, the
    // longest that passes. One more must already fail while writing.
    for (int depth = 2; depth < Nrbf::kMaxDepth - 1; ++depth) {
        room = std::make_shared<Room>(Room{.north = room});
    }
    EXPECT_NO_THROW(ObjTools::DeepCopy(room));
    EXPECT_THROW(Serialize(Room{.north = room}), SerializationError);
}

TEST(HostileStreams, EveryCutShortStreamIsRefused) {
    const std::string stream = Serialize(std::map<int, Room>{{1, {"hall", 15}}, {2, {"cellar", 0}}});
    for (std::size_t length = 0; length < stream.size(); ++length) {
        EXPECT_THROW(StreamRoot(stream.substr(0, length)), SerializationError) << length;
    }
}

TEST(HostileStreams, LyingLengthsIdsAndDepthsAreRefused) {
    constexpr int kHuge = 0x7FFFFFFF;
    std::string nested;
    // The only element of an array is the next array, so a reader that recursed without a limit
    // could exhaust the stack.
    for (int id = 1; id <= 100000; ++id) {
        nested += ObjectArray(id, 1);
    }
    // Several cases claim 2147483647 entries with hardly any data behind them; FF FF FF FF 07 is
    // that number in seven-bit groups. Reading the records alone must refuse them, before a target
    // type is known.
    const std::pair<const char*, std::string> cases[] = {
        {"huge array", IntArray(1, kHuge)},
        {"negative array", IntArray(1, -1)},
        {"huge text", Byte(6) + Int(1) + "\xFF\xFF\xFF\xFF\x07"},
        {"endless text length", Byte(6) + Int(1) + std::string(20, '\x80')},
        {"huge class", Byte(4) + Int(1) + Text("C") + Int(kHuge)},
        {"huge run of nulls", ObjectArray(1, kHuge) + Byte(14) + Int(kHuge)},
        {"run of nulls past the end", ObjectArray(1, 2) + Byte(13) + Byte(3)},
        {"primitive without a size", Byte(15) + Int(1) + Int(kHuge) + Byte(17)},
        {"deep nesting", nested + Byte(10)},
        {"dangling reference", ObjectArray(1, 1) + RefTo(2)},
        {"missing root", String(2, "a")},
        {"id used twice", String(1, "a") + String(1, "b")},
        {"undescribed class", Byte(1) + Int(1) + Int(1)},
        {"unknown library", Byte(5) + Int(1) + Text("C") + Int(0) + Int(9)},
        {"remote call", Byte(21) + Int(1)},
    };
    for (const auto& [name, records] : cases) {
        EXPECT_THROW(StreamRoot(Stream(records)), SerializationError) << name;
    }
}

TEST(HostileStreams, InconsistentDictionariesAreRefused) {
    // The keys are 4 and 4. Without values the lengths differ; with two values the lengths agree
    // and the repeated key has to be caught.
    const std::string keys = StoreRecordClass() + IntArray(2, 2) + Int(4) + Int(4);
    EXPECT_THROW(Deserialize<StoreRecord>(Stream(keys + IntArray(3, 0))), SerializationError);
    EXPECT_THROW(Deserialize<StoreRecord>(Stream(keys + IntArray(3, 2) + Int(1) + Int(1))),
                 SerializationError);
}

TEST(HostileStreams, ASmallStreamCannotUnfoldIntoAHugeObject) {
    constexpr int kWidth = 2000;
    // About 18 KB of records hold 2000 references to one array of 2000 integers. Nested vectors
    // cannot share it, so decoding would yield 4,000,000 integers, or 16 MB.
    std::string records = ObjectArray(1, kWidth);
    for (int i = 0; i < kWidth; ++i) {
        records += RefTo(2);
    }
    records += IntArray(2, kWidth) + std::string(kWidth * sizeof(int), '\0');
    // Reading stands outside the expected throw because the records themselves are sound; only
    // decoding hits the limit.
    const StreamRoot root(Stream(records));
    EXPECT_THROW(root.As<std::vector<std::vector<int>>>(), SerializationError);
}

}  // namespace
