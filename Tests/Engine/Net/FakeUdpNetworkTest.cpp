/*
 * Runs the scripted UDP network from both sides: a test queues send outcomes, replies, timeouts
 * and errors on the shared network object, then calls a socket made from it and checks what comes
 * back. The first test does this on one thread. The second starts a receive on another thread and
 * queues its reply while that receive waits.
 */
#include "Engine/Net/FakeUdpNetwork.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "Engine/Net/NetError.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

const std::vector<uint8_t> Request{1, 2, 3};

TEST(FakeUdpNetworkTest, PlaysItsScriptInOrder) {
    auto net = std::make_shared<FakeUdpNetwork>();
    net->AddHost("time.test", "192.0.2.10");
    auto socket = net->MakeSocket();
    EXPECT_THROW(socket->Receive(10ms), NetError);  // nothing sent yet
    EXPECT_THROW(socket->SendTo("unknown.test", 123, Request, 10ms), NetError);

    // Each send to the known host uses up one queued outcome, and with none left it succeeds. So
    // the first send returns empty, the second throws and the third goes through, which is why
    // Sent() holds one entry and not three.
    net->QueueSendOutcome(FakeUdpNetwork::SendOutcome::TimedOut);
    net->QueueSendOutcome(FakeUdpNetwork::SendOutcome::Fails);
    EXPECT_FALSE(socket->SendTo("time.test", 123, Request, 10ms).has_value());
    EXPECT_THROW(socket->SendTo("time.test", 123, Request, 10ms), NetError);
    auto to = socket->SendTo("time.test", 123, Request, 10ms);
    ASSERT_TRUE(to.has_value());
    EXPECT_EQ(*to, (UdpEndpoint{"192.0.2.10", 123}));
    ASSERT_EQ(net->Sent().size(), 1u);
    EXPECT_EQ(net->Sent()[0].Data, Request);

    net->QueueReply({9}, UdpEndpoint{"192.0.2.99", 123});
    net->QueueTimeout();
    net->QueueReceiveError("broken");
    auto first = socket->Receive(10ms);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->From.Address, "192.0.2.99");
    EXPECT_FALSE(socket->Receive(10ms).has_value());
    EXPECT_THROW(socket->Receive(10ms), NetError);
    EXPECT_FALSE(socket->Receive(10ms).has_value());  // the script has run out

    EXPECT_EQ(net->SocketsOpen(), 1);
    socket.reset();
    EXPECT_EQ(net->SocketsOpen(), 0);
    EXPECT_EQ(net->SocketsMade(), 1);
}

TEST(FakeUdpNetworkTest, AHeldReceiveWaitsForTheReply) {
    auto net = std::make_shared<FakeUdpNetwork>();
    net->AddHost("time.test", "192.0.2.10");
    net->HoldReceives();
    auto socket = net->MakeSocket();
    ASSERT_TRUE(socket->SendTo("time.test", 123, Request, 10ms).has_value());
    auto pending = std::async(std::launch::async, [&socket] { return socket->Receive(2000ms); });
    // Waiting until the receive is counted makes sure the reply is queued during the wait. Queued
    // earlier, it could be picked up at once and the hold would go untested.
    while (net->WaitingReceives() == 0) {
        std::this_thread::yield();
    }
    net->QueueReply({7}, UdpEndpoint{"192.0.2.10", 123});
    auto got = pending.get();
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->Data, std::vector<uint8_t>{7});
}

}  // namespace
}  // namespace engine
