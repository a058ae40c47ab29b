at 0 -6 click 2600
at 0.03 -16 slide 0.09 2400
at 0.12 0 metal 520 0.14
at 0.12 -4 wood 260 0.1
echoing 20
