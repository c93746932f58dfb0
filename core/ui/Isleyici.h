#pragma once
#include <QObject>
#include <exception>
#include <stdexcept>
#include <functional>
#include <type_traits>
#include <utility>

// One convention for every handler: whatever a handler throws goes to the
// installed error handler (HataYakala, with its reconnect after a connection
// error) and never escapes the slot.
//
// The error handler lives above this layer; it installs itself here
// (hataYakalamayiKur in core/errors/HataYakala.h). Until one is installed an
// error is shown as the system message "Hata".
using IsleyiciHataYolu = std::function<void(QObject* gonderen, const std::exception& hata)>;
void isleyiciHataYoluKur(IsleyiciHataYolu yol);

// For use inside a catch block: routes the exception in flight. Never throws.
void isleyiciHatasi(QObject* gonderen) noexcept;

// Runs is(); an exception goes to isleyiciHatasi with gonderen as the sender.
template <typename F>
void guvenliCalistir(QObject* gonderen, F&& is) noexcept {
    try {
        std::forward<F>(is)();
    } catch (...) {
        isleyiciHatasi(gonderen);
    }
}

// connect(sender, signal, receiver, handler) with the handler guarded: the
// connection dies with the receiver (so a lambda may capture it), and an
// exception is reported with the receiver as the sender. The handler takes
// the signal's arguments or none.
template <typename Gonderen, typename Sinyal, typename F>
QMetaObject::Connection guvenliBagla(const Gonderen* gonderen, Sinyal sinyal, QObject* alici, F isleyici,
                                     Qt::ConnectionType tur = Qt::AutoConnection) {
    return QObject::connect(
        gonderen, sinyal, alici,
        [alici, isleyici = std::move(isleyici)](auto&&... argumanlar) mutable {
            guvenliCalistir(alici, [&] {
                if constexpr (std::is_invocable_v<F&, decltype(argumanlar)...>)
                    isleyici(std::forward<decltype(argumanlar)>(argumanlar)...);
                else
                    isleyici();
            });
        },
        tur);
}
