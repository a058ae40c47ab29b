at 0 0 metal 220 0.4
at 0.15 -4 jingle 2.2 45 1500
every 0.2 0.16 12 -8 metal 490 0.1
echoing 55
level -1
