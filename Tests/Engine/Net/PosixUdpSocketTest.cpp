/*
 * Checks the filter on host names, a real datagram exchange and the text form of an endpoint. The
 * exchange plays the server with plain system calls on the client's own thread, which works
 * because a datagram stays in the kernel's buffer until it is read.
 */
#include "Engine/Net/PosixUdpSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Net/NetError.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(PosixUdpSocketTest, OnlyPlainHostNamesAndAddressesAreAccepted) {
    struct Case {
        std::string host;
        bool ok;
    };
    // The explicit length 5 keeps the zero byte inside the string; built from the bare literal it
    // would end at "ho" and test nothing special. The last two cases pin the length limit from
    // both sides: 254 characters are refused, 253 accepted.
    const Case cases[] = {
        {"pool.ntp.org", true},
        {"time-1.example_host.net", true},
        {"192.0.2.1", true},
        {"2001:db8::1", true},
        {"", false},
        {"-oops", false},
        {"host name", false},
        {"host;rm", false},
        {"host/../x", false},
        {std::string("ho\0st", 5), false},
        {"\xC3\xA9t\xC3\xA9.fr", false},
        {std::string(254, 'a'), false},
        {std::string(253, 'a'), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PosixUdpSocket::IsAcceptableHost(c.host), c.ok) << c.host;
    }
    PosixUdpSocket socket;
    const uint8_t byte = 1;
    EXPECT_THROW(socket.SendTo("bad host", 123, std::span(&byte, 1), 10ms), NetError);
    // This socket has sent nothing, and receiving on it is an error rather than an empty result,
    // which stands for no datagram in time.
    EXPECT_THROW(socket.Receive(0ms), NetError);
}

// A datagram to a server on the loopback interface and its answer; the machine's network is not used.
TEST(PosixUdpSocketTest, SendsAndReceivesOverLoopback) {
    int server = ::socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(server, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    // Binding with port 0, left by the zeroed struct, lets the system choose a free port. It has
    // to be read back before the client can send to it.
    ASSERT_EQ(::getsockname(server, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const uint16_t port = ntohs(address.sin_port);

    PosixUdpSocket client;
    const std::vector<uint8_t> request{0x23, 0, 0, 7};
    auto sentTo = client.SendTo("127.0.0.1", port, request, 2000ms);
    ASSERT_TRUE(sentTo.has_value());
    EXPECT_EQ(*sentTo, (UdpEndpoint{"127.0.0.1", port}));

    // The bounded poll makes a lost datagram fail the test after five seconds; recvfrom on its own
    // would block without end.
    pollfd ready{server, POLLIN, 0};
    ASSERT_EQ(::poll(&ready, 1, 5000), 1);
    uint8_t buffer[64];
    sockaddr_in from{};
    socklen_t fromLength = sizeof from;
    const ssize_t got =
        ::recvfrom(server, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
    ASSERT_EQ(got, 4);
    EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + got), request);
    const uint8_t answer[3] = {4, 5, 6};
    // The answer goes to the address recvfrom filled in, since the client's port was never chosen
    // here.
    ASSERT_EQ(::sendto(server, answer, sizeof answer, 0, reinterpret_cast<sockaddr*>(&from), fromLength), 3);

    auto datagram = client.Receive(5000ms);
    ASSERT_TRUE(datagram.has_value());
    EXPECT_EQ(datagram->Data, (std::vector<uint8_t>{4, 5, 6}));
    EXPECT_EQ(datagram->From, *sentTo);

    // Nothing more is on its way: a receive that may not wait gives nothing.
    EXPECT_FALSE(client.Receive(0ms).has_value());
    // Closing twice must do no harm. Afterwards a receive throws, where the open socket just gave
    // an empty result.
    client.Close();
    client.Close();
    EXPECT_THROW(client.Receive(0ms), NetError);
    ::close(server);
}

// The brackets keep the colon before the port apart from the colons within an IPv6 address.
TEST(UdpEndpointTest, TextBracketsIpv6) {
    EXPECT_EQ((UdpEndpoint{"192.0.2.1", 123}.ToString()), "192.0.2.1:123");
    EXPECT_EQ((UdpEndpoint{"2001:db8::1", 123}.ToString()), "[2001:db8::1]:123");
}

}  // namespace
}  // namespace engine
