/*
 * Builds two constant tables on first use and keeps them for the life of the program: the member
 * list, taken from ForEachSaveMember, and the opening bytes of a save file, which are laid out
 * from that list. A change to the visiting order therefore changes both.
 */
#include "game/persistence/SaveFormat.h"

#include "game/persistence/SaveWriter.h"

namespace velmora::save_format {

const std::vector<MemberInfo>& Members() {
    static const std::vector<MemberInfo> members = [] {
        std::vector<MemberInfo> list;
        // Only the member types matter here; the values of the sample are never read.
        const Save sample;
        ForEachSaveMember(sample, [&](std::string_view name, const auto& member) {
            list.push_back({name, MemberTypeOf<std::decay_t<decltype(member)>>::value});
        });
        return list;
    }();
    return members;
}

const std::vector<uint8_t>& Prefix() {
    static const std::vector<uint8_t> prefix = [] {
        std::vector<uint8_t> out;
        ByteWriter w(out);
        w.Byte(static_cast<uint8_t>(Record::SerializedStreamHeader));
        w.Int32(kRootId);
        w.Int32(-1);  // header id
        w.Int32(1);   // major version
        w.Int32(0);   // minor version

        w.Byte(static_cast<uint8_t>(Record::BinaryLibrary));
        w.Int32(kLibraryId);
        w.String(kLibraryName);

        w.Byte(static_cast<uint8_t>(Record::ClassWithMembersAndTypes));
        w.Int32(kRootId);
        w.String(kClassName);
        w.Int32(kSaveMemberCount);
        for (const MemberInfo& m : Members()) w.String(m.name);
        // Names, type codes and extra type codes go out in separate passes, not member by member.
        // The 52 members give 52 bytes here but 51 in the next loop, since
        // savedLastRecordedVersion is a string.
        for (const MemberInfo& m : Members()) w.Byte(static_cast<uint8_t>(m.type.binary));
        // Only primitives and primitive arrays carry a primitive type; strings carry nothing.
        for (const MemberInfo& m : Members()) {
            if (m.type.binary != BinaryType::String) w.Byte(static_cast<uint8_t>(m.type.primitive));
        }
        w.Int32(kLibraryId);
        return out;
    }();
    return prefix;
}

}  // namespace velmora::save_format
