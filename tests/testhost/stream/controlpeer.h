#pragma once

// The host end of the control stream over reliable UDP (Debian's libenet): checks the connect
// data, opens sealed messages, records what the client reports and asks for, hands input to the
// input decoder, and sends host messages on command.

#include "bytes.h"
#include "streamsession.h"

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace tstream {

class ControlPeer
{
public:
    explicit ControlPeer(StreamSession& session);
    ~ControlPeer();

    bool start(std::string* error);
    void stop();

    // Key-frame request and reference-frame invalidation request, acted on by the video sender.
    std::function<void()> onIdrRequest;
    std::function<void(uint64_t, uint64_t)> onRfiRequest;

    // Host messages; each is queued for the control thread. False when the generation has no
    // such message.
    bool sendHdrMode(bool enabled, const std::vector<uint16_t>& metadata);
    bool sendRumble(uint16_t controller, uint16_t lowFreq, uint16_t highFreq);
    bool sendTriggerRumble(uint16_t controller, uint16_t left, uint16_t right);
    bool sendLed(uint16_t controller, uint8_t r, uint8_t g, uint8_t b);
    bool sendMotionEventState(uint16_t controller, uint16_t rateHz, uint8_t motionType);
    bool sendAdaptiveTriggers(uint16_t controller, uint8_t flags, uint8_t typeLeft, uint8_t typeRight,
                              const Bytes& left, const Bytes& right);
    bool sendGameDeviceFeedback(const Bytes& frame);
    // How game-device arrivals and pings are answered: with this status (0 = success), or not
    // at all (-1). Both are answered with 0 unless a test says otherwise.
    void setGameDeviceReplies(int arrivalStatus, int pongStatus);
    // `wide` selects the 32-bit big-endian reason, else the 16-bit one.
    bool sendTermination(uint32_t reason, bool wide);
    bool sendRaw(uint16_t type, const Bytes& payload);

    bool connected() const { return m_Connected; }
    // A paused peer neither reads nor acknowledges, so the client's reliable data stays in flight.
    // Returns once the control thread is out of its service call.
    void pause(bool paused);

private:
    void loop();
    void handlePacket(const uint8_t* data, size_t length, uint8_t channel);
    void handleMessage(uint16_t type, const uint8_t* payload, size_t length, uint8_t channel);
    void handleInput(const uint8_t* payload, size_t length, uint8_t channel);
    void handleGameDeviceFromClient(const uint8_t* frame);
    bool queue(uint16_t type, const Bytes& payload, const char* name);
    void transmit(uint16_t type, const Bytes& payload);
    void resetInputCipher();
    void controlIv(uint32_t seq, bool fromHost, uint8_t iv[16], int* ivLen) const;

    StreamSession& m_Session;
    void* m_Host = nullptr;     // ENetHost*
    void* m_Peer = nullptr;     // ENetPeer*
    std::thread m_Thread;
    std::mutex m_Lock;
    std::deque<std::pair<uint16_t, Bytes>> m_Outgoing;
    std::atomic<bool> m_Connected { false };
    std::atomic<bool> m_Paused { false };
    std::mutex m_ServiceLock;   // held by the control thread while it services the host
    bool m_StartA = false, m_StartB = false;
    std::atomic<bool> m_DisconnectAfterSend { false };
    uint32_t m_HostSeq = 0;
    uint8_t m_InputIv[16];
    std::unique_ptr<class CbcChainDecryptor> m_InputCbc;
    std::atomic<int> m_ArrivalReplyStatus { 0 };
    std::atomic<int> m_PongReplyStatus { 0 };
};

} // namespace tstream
