at 0 -3 motor 4.3 165 24
every 0.5 0.5 7 0 click 2400
at 0.4 -15 tone 3.7 sine 520-1040
level -4
