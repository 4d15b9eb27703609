#include "platform/elf_check.h"

#include <elf.h>

#include <cstring>

namespace platform {

namespace {

#if defined(__x86_64__)
constexpr Elf64_Half kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr Elf64_Half kMachine = EM_AARCH64;
#else
#error "name this target's ELF machine here"
#endif
static_assert(sizeof(void*) == 8, "level packages are 64-bit shared objects");

constexpr unsigned char kByteOrder = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;

// Whether [offset, offset + length) lies within `size`, without overflowing.
bool within(std::uint64_t offset, std::uint64_t length, std::uint64_t size) {
    return offset <= size && length <= size - offset;
}

}  // namespace

std::string checkSharedObject(std::span<const std::uint8_t> bytes) {
    Elf64_Ehdr header;
    if (bytes.size() < sizeof header) return "not a shared object (too short)";
    std::memcpy(&header, bytes.data(), sizeof header);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) return "not a shared object";
    if (header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != kByteOrder ||
        header.e_ident[EI_VERSION] != EV_CURRENT || header.e_machine != kMachine) {
        return "a shared object for another kind of machine";
    }
    if (header.e_type != ET_DYN) return "not a shared object (wrong ELF type)";
    if (header.e_phentsize != sizeof(Elf64_Phdr) ||
        !within(header.e_phoff, std::uint64_t{header.e_phnum} * sizeof(Elf64_Phdr), bytes.size())) {
        return "a shared object with a damaged program header table";
    }
    bool loadable = false;
    bool dynamic = false;
    for (Elf64_Half i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment;
        std::memcpy(&segment, bytes.data() + header.e_phoff + i * sizeof segment, sizeof segment);
        if (!within(segment.p_offset, segment.p_filesz, bytes.size())) return "a shared object cut short";
        if (segment.p_type == PT_LOAD) {
            if (segment.p_filesz > segment.p_memsz) return "a shared object with a damaged segment";
            loadable = true;
        }
        dynamic = dynamic || segment.p_type == PT_DYNAMIC;
    }
    if (!loadable || !dynamic) return "a shared object with nothing to load";
    return {};
}

}  // namespace platform
