at 0.1 -14 tone 0.5 sine 110-220
every 0.15 0.11 4 -12 click 2600
at 0.3 0 ring 1.6 8 0.11 "c e g c' e'"
echoing 30
level -2
