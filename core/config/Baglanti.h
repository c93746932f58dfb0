#pragma once
#include <QString>

#include "core/config/TProperties.h"
#include "core/db/ConnectionInfo.h"

// The description of the application database connection (dbSirket) from the
// settings: engine and file of the installation for the embedded engine;
// host, port, catalog, user and password (deciphered here, at the moment of
// use) for the server engine. Throws DonusumHatasi when the port is no number
// and KurulumHatasi when a stored value does not decipher.
db::ConnectionInfo BaglantiBilgisi(const TProperties& p, const QString& applicationName);
