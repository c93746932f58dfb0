#include "tools/siparis-kurulum/Commands.h"

namespace kurulum {
int kurulumYaz(const QStringList&, QTextStream&, QTextStream& err) {
    err << "siparis-kurulum kur: not built yet\n";
    return 2;
}
}  // namespace kurulum
