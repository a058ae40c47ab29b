at 0 0 click 2100
at 0.018 -5 wood 760 0.06
level -7
