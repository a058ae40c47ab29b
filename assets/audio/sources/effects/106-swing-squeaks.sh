at 0 0 creak 0.45 420 560 1300
at 0.7 -3 creak 0.45 520 380 1200
at 0 -14 jingle 1.1 12 2400
level -5
