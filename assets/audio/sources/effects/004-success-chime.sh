at 0 0 ring 1.4 8 0.085 "c e g [c'e']"
at 0.255 -13 ring 1.1 9 0.1 "g"
echoing 35
