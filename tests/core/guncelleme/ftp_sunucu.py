# A local FTP server for the updater's tests: serves a folder to one user on
# 127.0.0.1, on a free port that it prints on its first line. Downloads are
# throttled (bytes per second, the fourth argument, 0 = no limit) so that a
# test can cut the connection in the middle of a file.
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer

kok, kullanici, sifre, hiz = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
yetki = DummyAuthorizer()
yetki.add_user(kullanici, sifre, kok, perm="elr")
ThrottledDTPHandler.write_limit = hiz
FTPHandler.authorizer = yetki
FTPHandler.dtp_handler = ThrottledDTPHandler if hiz > 0 else FTPHandler.dtp_handler
FTPHandler.banner = "test"
sunucu = FTPServer(("127.0.0.1", 0), FTPHandler)
print(sunucu.address[1], flush=True)
sunucu.serve_forever()
