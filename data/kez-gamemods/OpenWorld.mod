Open World
1
1-assassin-europe
Assassin: Europe
