// Feeds the remote-call packet reader anything at all; what it reads must encode and read again.

#include <cstddef>
#include <cstdint>

#include "runtime/bytes/DataError.h"
#include "runtime/net/AmfPacket.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EndOfInput atEnd;
    rt::AmfPacket packet;
    try {
        packet = rt::AmfPacket::decode({data, size});
    } catch (const rt::DataError&) {
        return 0;
    }
    rt::AmfPacket::decode(packet.encode());
    return 0;
}
