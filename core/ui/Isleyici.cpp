/*
 * Routes an exception caught in a handler to the installed hook, or to a system message while none
 * is set.
 */
#include "core/ui/Isleyici.h"

#include "core/ui/DialogService.h"

namespace {

IsleyiciHataYolu& yol() {
    static IsleyiciHataYolu y;
    return y;
}

void varsayilanYol(const std::exception& hata) {
    dialoglar().sistemMesaji(QStringLiteral("Hata"), QString::fromUtf8(hata.what()));
}

}  // namespace

void isleyiciHataYoluKur(IsleyiciHataYolu y) { yol() = std::move(y); }

void isleyiciHatasi(QObject* gonderen) noexcept {
    try {
        try {
            // Rethrowing recovers the type of the exception in flight; called with none in flight,
            // this would end the program.
            throw;
        } catch (const std::exception& e) {
            if (yol()) yol()(gonderen, e);
            else varsayilanYol(e);
        } catch (...) {
            const std::runtime_error bilinmeyen("Bilinmeyen hata");
            if (yol()) yol()(gonderen, bilinmeyen);
            else varsayilanYol(bilinmeyen);
        }
    } catch (...) {
        // The error handler itself failed (a hook threw): keep the event loop alive.
        qWarning("Hata işleyicisi başarısız oldu");
    }
}
