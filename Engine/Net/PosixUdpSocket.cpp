/*
 * Sends and receives datagrams over one non-blocking socket, with poll supplying the time-outs.
 * SendTo checks and resolves the host, then walks the addresses found and lets Open replace the
 * socket when its family does not match. Receive reads from the socket SendTo left open, so a send
 * has to come first. _fd and _family change together; -1 and 0 mean closed.
 */
#include "Engine/Net/PosixUdpSocket.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "Engine/Net/NetError.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

std::string ErrnoText(int error) {
    return std::strerror(error);
}

// The family picks which structure the bytes are read as; another family gives an empty address
// and port 0. Ports arrive in network order: on a little-endian machine port 123 reads as 31488
// until ntohs swaps its bytes.
UdpEndpoint ToEndpoint(const sockaddr_storage& address) {
    char text[INET6_ADDRSTRLEN] = {};
    UdpEndpoint endpoint;
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        ::inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        endpoint.Port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        ::inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        endpoint.Port = ntohs(v6.sin6_port);
    }
    endpoint.Address = text;
    return endpoint;
}

struct AddressListDeleter {
    void operator()(addrinfo* list) const { ::freeaddrinfo(list); }
};

}  // namespace

PosixUdpSocket::~PosixUdpSocket() {
    Close();
}

bool PosixUdpSocket::IsAcceptableHost(std::string_view host) {
    if (host.empty() || host.size() > 253) {
        return false;
    }
    // Plain ranges rather than isalnum, so the locale has no say and bytes outside ASCII are
    // refused. A zero byte is refused too, so the C string given to the resolver is the whole
    // name. "my_host-1" passes; "a b" and "fe80::1%eth0" do not.
    for (char c : host) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                  c == '-' || c == '_' || c == ':';
        if (!ok) {
            return false;
        }
    }
    return host.front() != '-';
}

void PosixUdpSocket::Open(int family) {
    Close();
    // SOCK_NONBLOCK makes a call that would wait return EAGAIN instead, which leaves the waiting
    // to WaitFor; SOCK_CLOEXEC keeps the descriptor out of programs started with exec.
    int fd = ::socket(family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_UDP);
    if (fd < 0) {
        throw NetError("Could not open a UDP socket: " + ErrnoText(errno));
    }
    // Zero-filled, so the port stays 0 and the system picks a free one.
    sockaddr_storage any{};
    socklen_t length = 0;
    if (family == AF_INET6) {
        auto& v6 = reinterpret_cast<sockaddr_in6&>(any);
        v6.sin6_family = AF_INET6;
        v6.sin6_addr = in6addr_any;
        length = sizeof(sockaddr_in6);
    } else {
        auto& v4 = reinterpret_cast<sockaddr_in&>(any);
        v4.sin_family = AF_INET;
        v4.sin_addr.s_addr = htonl(INADDR_ANY);
        length = sizeof(sockaddr_in);
    }
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&any), length) != 0) {
        // Kept before close, which may overwrite errno.
        int error = errno;
        ::close(fd);
        throw NetError("Could not bind a UDP socket: " + ErrnoText(error));
    }
    // Stored only once bind has succeeded, so after a failure the object is simply closed and a
    // later SendTo can open it again.
    _fd = fd;
    _family = family;
}

bool PosixUdpSocket::WaitFor(short events, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (true) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // poll takes a negative time as "wait for ever", so a deadline already passed becomes 0.
        // Since the deadline is fixed, a signal does not restart the wait: 500 ms interrupted
        // after 200 polls again for about 300.
        if (left.count() < 0) {
            left = std::chrono::milliseconds(0);
        }
        pollfd entry{_fd, events, 0};
        int ready = ::poll(&entry, 1, static_cast<int>(left.count()));
        // An error condition on the socket also counts as ready; the send or receive that follows
        // reports it.
        if (ready > 0) {
            return true;
        }
        if (ready == 0) {
            return false;
        }
        if (errno != EINTR) {
            throw NetError("Waiting on a UDP socket failed: " + ErrnoText(errno));
        }
    }
}

std::optional<UdpEndpoint> PosixUdpSocket::SendTo(std::string_view host, uint16_t port,
                                                  std::span<const uint8_t> data,
                                                  std::chrono::milliseconds timeout) {
    if (!IsAcceptableHost(host)) {
        throw NetError(
            fmt::format("Refused host name of {} characters: only letters, digits, '.', '-', '_' "
                        "and ':' are allowed",
                        host.size()));
    }
    const std::string hostText(host);
    const std::string service = std::to_string(port);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_protocol = IPPROTO_UDP;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    int status = ::getaddrinfo(hostText.c_str(), service.c_str(), &hints, &found);
    if (status != 0) {
        throw NetError(fmt::format("Could not resolve {}: {}", hostText, ::gai_strerror(status)));
    }
    // Owns the list from here on, so each return and throw below frees it; the entries are used in
    // place and must not outlive it.
    std::unique_ptr<addrinfo, AddressListDeleter> list(found);

    std::string lastError = "no address";
    for (const addrinfo* entry = list.get(); entry != nullptr; entry = entry->ai_next) {
        if (entry->ai_family != AF_INET && entry->ai_family != AF_INET6) {
            continue;
        }
        try {
            // A socket of the same family is kept, and its local port with it. Changing family
            // closes it, and replies still on their way to the old port are lost.
            if (_fd < 0 || _family != entry->ai_family) {
                Open(entry->ai_family);
            }
        } catch (const NetError& e) {
            lastError = e.what();
            continue;
        }
        sockaddr_storage target{};
        std::memcpy(&target, entry->ai_addr, entry->ai_addrlen);
        while (true) {
            ssize_t sent =
                ::sendto(_fd, data.data(), data.size(), MSG_NOSIGNAL, entry->ai_addr, entry->ai_addrlen);
            // An empty datagram gives 0, which is a success.
            if (sent >= 0) {
                return ToEndpoint(target);
            }
            if (errno == EINTR) {
                continue;
            }
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                if (!WaitFor(POLLOUT, timeout)) {
                    // A time-out ends the whole send; the remaining addresses are tried only after
                    // an error.
                    return std::nullopt;
                }
                continue;
            }
            // This address cannot be reached (an IPv6 address without an IPv6 route, say): try the next.
            lastError = ErrnoText(errno);
            break;
        }
    }
    throw NetError(fmt::format("Could not send to {}: {}", hostText, lastError));
}

std::optional<UdpDatagram> PosixUdpSocket::Receive(std::chrono::milliseconds timeout) {
    if (_fd < 0) {
        throw NetError("Receive on a UDP socket that has sent nothing or is closed");
    }
    const auto deadline = Clock::now() + timeout;
    // Larger than a UDP payload can be, so no datagram is cut short.
    std::vector<uint8_t> buffer(65536);
    while (true) {
        sockaddr_storage from{};
        // recvfrom overwrites the length, so it is set afresh for each try.
        socklen_t fromLength = sizeof from;
        ssize_t got =
            ::recvfrom(_fd, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (got >= 0) {
            buffer.resize(static_cast<size_t>(got));
            return UdpDatagram{std::move(buffer), ToEndpoint(from)};
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            throw NetError("Receiving on a UDP socket failed: " + ErrnoText(errno));
        }
        // Checked after a read, so a time-out of 0 still takes a datagram that is already waiting.
        // After a successful wait the loop reads again, as poll may report a datagram the system
        // then drops.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || !WaitFor(POLLIN, left)) {
            return std::nullopt;
        }
    }
}

void PosixUdpSocket::Close() {
    if (_fd >= 0) {
        ::close(_fd);
        // Makes a second Close do nothing; the system may since have given the same number to
        // another descriptor.
        _fd = -1;
        _family = 0;
    }
}

}  // namespace engine
