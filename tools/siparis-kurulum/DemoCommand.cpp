#include "tools/siparis-kurulum/Commands.h"

namespace kurulum {
int demoOlustur(const QStringList&, QTextStream&, QTextStream& err) {
    err << "siparis-kurulum demo: not built yet\n";
    return 2;
}
}  // namespace kurulum
