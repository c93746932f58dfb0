#include "tools/siparis-kurulum/Commands.h"

namespace kurulum {
int sorgu(const QStringList&, QTextStream&, QTextStream& err) {
    err << "siparis-kurulum sorgu: not built yet\n";
    return 2;
}
}  // namespace kurulum
