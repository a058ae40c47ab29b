at 0 -8 slide 0.6 350
at 0.2 0 ring 3 107 0.12 "D E G A B d e g2 [da]"
echoing 55
