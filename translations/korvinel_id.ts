<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>Alert</name>
    <message>
        <source>Bead click</source>
        <translatorcomment>Nama suara ini di pengaturan suara desktop: bunyi satu biji sempoa yang digeser</translatorcomment>
        <translation>Bunyi biji sempoa</translation>
    </message>
</context>
<context>
    <name>BoardSurface</name>
    <message>
        <source>Rod %1</source>
        <translatorcomment>Nama label angka di bawah setiap batang, dibacakan pembaca layar; %1 nomor batang dihitung dari kanan. Batang bukan nilai tempat (satuan, puluhan): setiap batang sendiri menunjukkan 0 sampai 15, dan nilai semua batang dijumlahkan. Jangan «tiang», kata kursus sempoa untuk nilai tempat</translatorcomment>
        <translation>Batang %1</translation>
    </message>
    <message>
        <source>The value of rod %1, counting from the right</source>
        <translatorcomment>Keterangan label angka, dibacakan pembaca layar</translatorcomment>
        <translation>Nilai batang %1, dihitung dari kanan</translation>
    </message>
    <message>
        <source>Counting frame</source>
        <translatorcomment>Nama bidang tempat sempoa digambar, dibacakan pembaca layar</translatorcomment>
        <translation>Sempoa</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;Hide Answers</source>
        <translatorcomment>Tombol di samping: menyembunyikan angka di bawah batang agar murid berlatih membaca biji saja. Tombol memuat dua baris pendek</translatorcomment>
        <translation>&amp;Sembunyikan
jawaban</translation>
    </message>
    <message>
        <source>&amp;View Answers</source>
        <translatorcomment>Tombol di samping: menampilkan lagi angka di bawah batang</translatorcomment>
        <translation>&amp;Lihat
jawaban</translation>
    </message>
    <message>
        <source>Hexa&amp;Decimal</source>
        <translatorcomment>Tombol di samping: menampilkan batang dan jumlah dalam bilangan heksadesimal (basis 16). Kata dipenggal menjadi dua baris agar muat</translatorcomment>
        <translation>&amp;Heksa-
desimal</translation>
    </message>
    <message>
        <source>&amp;Base 10</source>
        <translatorcomment>Tombol di samping yang tampil dalam mode heksadesimal: kembali ke basis 10</translatorcomment>
        <translation>Bas&amp;is 10</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translatorcomment>Tombol kecil: sempoa baru, semua biji di tempatnya. Hanya muat satu kata pendek</translatorcomment>
        <translation>&amp;Ulang</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translatorcomment>Tombol kecil: mengucapkan salam lalu menutup program. Hanya muat satu kata pendek</translatorcomment>
        <translation>&amp;Keluar</translation>
    </message>
    <message>
        <source>Base 10</source>
        <translatorcomment>Tulisan kecil di atas kotak angka: sekarang basis 10</translatorcomment>
        <translation>Basis 10</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translatorcomment>Tulisan kecil di atas kotak angka: sekarang heksadesimal</translatorcomment>
        <translation>Heksadesimal</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translatorcomment>Satu-satunya menu di bilah menu. Tombol akses adalah huruf di dalam kata, seperti dalam bahasa Jerman; ditekan bersama Alt pada papan ketik QWERTY</translatorcomment>
        <translation>&amp;Berkas</translation>
    </message>
    <message>
        <source>New</source>
        <translatorcomment>Butir menu «Berkas»: membuka sempoa baru yang kosong (F1)</translatorcomment>
        <translation>Baru</translation>
    </message>
    <message>
        <source>Exit</source>
        <translatorcomment>Butir menu «Berkas»: mengucapkan salam lalu menutup program (F2)</translatorcomment>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Rod %1 upper beads</source>
        <translatorcomment>Nama tombol kecil di atas setiap batang, dibacakan pembaca layar; setiap biji atas bernilai 5</translatorcomment>
        <translation>Batang %1, biji atas</translation>
    </message>
    <message>
        <source>Rod %1 lower beads</source>
        <translatorcomment>Nama tombol kecil di bawah setiap batang, dibacakan pembaca layar; setiap biji bawah bernilai 1</translatorcomment>
        <translation>Batang %1, biji bawah</translation>
    </message>
    <message>
        <source>Total</source>
        <translatorcomment>Nama kotak angka di kanan bawah, dibacakan pembaca layar; isinya jumlah semua batang</translatorcomment>
        <translation>Jumlah</translation>
    </message>
    <message>
        <source>The sum of all rods. Type a decimal number and press HexaDecimal to see it in hexadecimal</source>
        <translatorcomment>Keterangan kotak angka; «Heksadesimal» sama dengan tulisan pada tombol itu</translatorcomment>
        <translation>Jumlah nilai semua batang. Ketik bilangan desimal lalu tekan Heksadesimal untuk melihatnya dalam heksadesimal</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>OK</source>
        <translatorcomment>Satu-satunya tombol di kotak salam perpisahan pada halaman peramban</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Korvinel has ended.</source>
        <translatorcomment>Tampil di halaman peramban setelah salam perpisahan</translatorcomment>
        <translation>Korvinel telah selesai.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translatorcomment>Tombol di halaman peramban setelah salam perpisahan: membuka sempoa baru</translatorcomment>
        <translation>Mulai lagi</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Type your answer in the box, then check it.</source>
        <extracomment>Practice: the learner checked with the answer box empty</extracomment>
        <translation>Ketik jawaban di kotak, lalu periksa.</translation>
    </message>
    <message>
        <source>Not yet: that is too long for an answer.</source>
        <extracomment>Practice: the typed answer has too many characters</extracomment>
        <translatorcomment>Setiap kalimat seperti ini diawali «Belum tepat»; «Belum» saja tidak mengatakan apa yang belum</translatorcomment>
        <translation>Belum tepat: itu terlalu panjang untuk sebuah jawaban.</translation>
    </message>
    <message>
        <source>Not yet: an answer has no plus or minus sign.</source>
        <extracomment>Practice: the typed answer starts with + or -</extracomment>
        <translation>Belum tepat: jawaban tidak memakai tanda plus atau minus.</translation>
    </message>
    <message>
        <source>Not yet: write this answer with the digits 0 to 9.</source>
        <extracomment>Practice: a letter, or a sign that is no digit, in an answer that is asked in decimal</extracomment>
        <translation>Belum tepat: tulis jawaban ini dengan angka 0 sampai 9.</translation>
    </message>
    <message>
        <source>Not yet: the hexadecimal digits are 0 to 9 and A to F.</source>
        <extracomment>Practice: a letter after F in a hexadecimal answer</extracomment>
        <translation>Belum tepat: angka heksadesimal adalah 0 sampai 9 dan A sampai F.</translation>
    </message>
    <message>
        <source>Not yet: write digits only, with no blank or point between them.</source>
        <extracomment>Practice: a blank or a point between the digits of the typed answer</extracomment>
        <translation>Belum tepat: tulis angka saja, tanpa spasi atau titik di antaranya.</translation>
    </message>
    <message>
        <source>Show %1 on rod %2.</source>
        <extracomment>Practice task: %1 a number 1..15, %2 a rod, counted from the right (1..15)
----------
Practice task: %1 a hexadecimal digit A..F, %2 a rod, counted from the right</extracomment>
        <translation>Tunjukkan %1 pada batang %2.</translation>
    </message>
    <message>
        <source>How much does rod %1 show?</source>
        <extracomment>Practice task: the learner types the value of rod %1 (counted from the right)</extracomment>
        <translation>Berapa nilai batang %1?</translation>
    </message>
    <message>
        <source>Rod %1 shows %2. Which hexadecimal digit is that?</source>
        <extracomment>Practice task: %1 a rod, %2 its value 10..15; the learner types the digit A..F</extracomment>
        <translation>Batang %1 menunjukkan %2. Angka heksadesimal apakah itu?</translation>
    </message>
    <message>
        <source>What do all the rods add up to?</source>
        <extracomment>Practice task: the learner types the sum of all the rods&apos; values</extracomment>
        <translatorcomment>«jumlah nilai semua batang»: «jumlah semua batang» bisa dibaca «ada berapa batang»</translatorcomment>
        <translation>Berapa jumlah nilai semua batang?</translation>
    </message>
    <message>
        <source>What do all the rods add up to in hexadecimal?</source>
        <extracomment>Practice task: the learner types the sum of all the rods&apos; values in hexadecimal</extracomment>
        <translation>Berapa jumlah nilai semua batang dalam heksadesimal?</translation>
    </message>
    <message>
        <source>Write %1 in hexadecimal.</source>
        <extracomment>Practice task: %1 a decimal number; the learner types it in hexadecimal</extracomment>
        <translation>Tulis %1 dalam heksadesimal.</translation>
    </message>
    <message>
        <source>Right!</source>
        <extracomment>Practice: the answer is right</extracomment>
        <translation>Benar!</translation>
    </message>
    <message>
        <source>Right! The task asked only for rod %1.</source>
        <extracomment>Practice: the named rod %1 is right; the learner moved other rods too, which does not matter</extracomment>
        <translation>Benar! Soalnya hanya meminta batang %1.</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, but the task asks for it on rod %3.</source>
        <extracomment>Practice: %1 the rod that shows the asked value %2, %3 the rod the task names</extracomment>
        <translation>Belum tepat: batang %1 menunjukkan %2, tetapi soalnya meminta angka itu di batang %3.</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, the task asks for %3.</source>
        <extracomment>Practice: %1 the rod, %2 its value now, %3 the value the task asks for</extracomment>
        <translation>Belum tepat: batang %1 menunjukkan %2, sedangkan soalnya meminta %3.</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, which is %3 in hexadecimal; the task asks for %4.</source>
        <extracomment>Practice: %1 the rod, %2 its value now, %3 that value as a hexadecimal digit, %4 the digit the task asks for</extracomment>
        <translation>Belum tepat: batang %1 menunjukkan %2, yaitu %3 dalam heksadesimal; soalnya meminta %4.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; rod %2 shows more.</source>
        <extracomment>Practice: %1 the learner&apos;s answer, %2 the rod, whose value is more</extracomment>
        <translation>Belum tepat: kamu menulis %1; nilai batang %2 lebih besar.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; rod %2 shows less.</source>
        <extracomment>Practice: %1 the learner&apos;s answer, %2 the rod, whose value is less</extracomment>
        <translation>Belum tepat: kamu menulis %1; nilai batang %2 lebih kecil.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; the rods add up to more.</source>
        <extracomment>Practice: %1 the learner&apos;s sum; the rods&apos; sum is more</extracomment>
        <translation>Belum tepat: kamu menulis %1; jumlah nilai semua batang lebih besar.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; the rods add up to less.</source>
        <extracomment>Practice: %1 the learner&apos;s sum; the rods&apos; sum is less</extracomment>
        <translation>Belum tepat: kamu menulis %1; jumlah nilai semua batang lebih kecil.</translation>
    </message>
    <message>
        <source>Rod %1 now shows %2.</source>
        <extracomment>Practice, after Show me: %1 the rod, %2 the value it was set to</extracomment>
        <translation>Batang %1 sekarang menunjukkan %2.</translation>
    </message>
    <message>
        <source>The answer is %1.</source>
        <extracomment>Practice, after Show me: %1 the right answer</extracomment>
        <translation>Jawabannya %1.</translation>
    </message>
    <message>
        <source>Task %1 of %2</source>
        <extracomment>Practice: %1 the task at hand, %2 the tasks in a round</extracomment>
        <translatorcomment>«Soal», kata lembar kerja sekolah; «tugas» terdengar seperti pekerjaan rumah</translatorcomment>
        <translation>Soal %1 dari %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of 10 right at the first try.</source>
        <extracomment>Practice, the round&apos;s end: %n tasks of the round&apos;s 10 were right at the first try</extracomment>
        <translation>
            <numerusform>%n dari 10 benar pada percobaan pertama.</numerusform>
        </translation>
    </message>
    <message>
        <source>Level &amp;1: set a rod, 1 to 9</source>
        <extracomment>Practice menu item: tasks that set one of the three rightmost rods to 1..9, labels shown</extracomment>
        <translatorcomment>Bilangan 1 sampai 9 di salah satu dari tiga batang kanan; «di satu batang» agar tidak dibaca «batang 1 sampai 9»</translatorcomment>
        <translation>Tingkat &amp;1: tunjukkan bilangan 1 sampai 9 di satu batang</translation>
    </message>
    <message>
        <source>Level &amp;2: set a rod, 1 to 15</source>
        <extracomment>Practice menu item: tasks that set any rod to 1..15, labels hidden</extracomment>
        <translation>Tingkat &amp;2: tunjukkan bilangan 1 sampai 15 di satu batang</translation>
    </message>
    <message>
        <source>Level &amp;3: read a rod</source>
        <extracomment>Practice menu item: tasks that ask a rod&apos;s value</extracomment>
        <translation>Tingkat &amp;3: baca nilai batang</translation>
    </message>
    <message>
        <source>Level &amp;4: hexadecimal digits</source>
        <extracomment>Practice menu item: tasks with the hexadecimal digits A..F</extracomment>
        <translation>Tingkat &amp;4: angka heksadesimal</translation>
    </message>
    <message>
        <source>Level &amp;5: add up the rods</source>
        <extracomment>Practice menu item: tasks that ask the sum of the rods</extracomment>
        <translation>Tingkat &amp;5: jumlahkan nilai batang</translation>
    </message>
    <message>
        <source>Level &amp;6: decimal to hexadecimal</source>
        <extracomment>Practice menu item: tasks that ask a decimal number in hexadecimal</extracomment>
        <translation>Tingkat &amp;6: desimal ke heksadesimal</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <extracomment>The menu after File that starts and stops practice rounds</extracomment>
        <translation>L&amp;atihan</translation>
    </message>
    <message>
        <source>&amp;Stop practising</source>
        <extracomment>Practice menu item: ends the round, the window is as before</extracomment>
        <translation>&amp;Berhenti latihan</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <extracomment>The label before the box where the learner types an answer during practice</extracomment>
        <translation>&amp;Jawaban:</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <extracomment>Button: checks the learner&apos;s answer to the practice task</extracomment>
        <translation>&amp;Periksa</translation>
    </message>
    <message>
        <source>Show &amp;me</source>
        <extracomment>Button, offered after two wrong tries: sets or tells the right answer</extracomment>
        <translatorcomment>Program menunjukkan jawaban yang benar; «Tunjukkan» saja terbaca sebagai perintah untuk anak, seperti di soal</translatorcomment>
        <translation>&amp;Tunjukkan caranya</translation>
    </message>
    <message>
        <source>Practise a&amp;gain</source>
        <extracomment>Button at the end of a practice round: a new round of the same level</extracomment>
        <translation>Latihan la&amp;gi</translation>
    </message>
    <message>
        <source>&amp;Next level</source>
        <extracomment>Button at the end of a practice round: a round of the next level</extracomment>
        <translation>Tingkat be&amp;rikutnya</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>Accessible name of the strip below the frame that holds the practice task</extracomment>
        <translation>Latihan</translation>
    </message>
    <message>
        <source>the rod the task names</source>
        <extracomment>Added to a bead button&apos;s description while the practice task names its rod</extracomment>
        <translation>batang yang diminta soal</translation>
    </message>
    <message>
        <source>Not yet: write this answer with the digits 0 to 9 and A to F.</source>
        <extracomment>Practice: a sign that is no digit (a comma, a letter of another alphabet) in an answer asked in hexadecimal</extracomment>
        <translation>Belum tepat: tulis jawaban ini dengan angka 0 sampai 9 dan huruf A sampai F.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; rod %3 shows %4.</source>
        <extracomment>Practice: %1 the hexadecimal digit the learner typed, %2 its value in decimal, %3 the rod, %4 the rod&apos;s value</extracomment>
        <translation>Belum tepat: kamu menulis %1, nilainya %2; batang %3 menunjukkan %4.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the rods add up to more.</source>
        <extracomment>Practice: %1 the sum the learner typed in hexadecimal, %2 its value in decimal; the rods&apos; sum is more</extracomment>
        <translation>Belum tepat: kamu menulis %1, nilainya %2; jumlah nilai semua batang lebih besar.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the rods add up to less.</source>
        <extracomment>Practice: %1 the sum the learner typed in hexadecimal, %2 its value in decimal; the rods&apos; sum is less</extracomment>
        <translation>Belum tepat: kamu menulis %1, nilainya %2; jumlah nilai semua batang lebih kecil.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the task asks for %3.</source>
        <extracomment>Practice: %1 the hexadecimal number the learner typed, %2 its value in decimal, %3 the decimal number the task gave</extracomment>
        <translation>Belum tepat: kamu menulis %1, nilainya %2; soalnya meminta %3.</translation>
    </message>
    <message>
        <source>Not yet: write the digits after %1.</source>
        <extracomment>Practice: %1 is what the learner typed before the hexadecimal digits (0x or &amp;H), with no digit after it</extracomment>
        <translatorcomment>%1 adalah yang ditulis anak sebelum angka: 0x atau &amp;H; bukan «awalan», kata pelajaran tata bahasa</translatorcomment>
        <translation>Belum tepat: tulis angkanya sesudah %1.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written from right to left (Arabic), &quot;LTR&quot; for every other language</extracomment>
        <translatorcomment>Bahasa Indonesia ditulis dari kiri ke kanan</translatorcomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Good Bye!</source>
        <translatorcomment>Salam perpisahan sebelum program ditutup</translatorcomment>
        <translation>Sampai jumpa!</translation>
    </message>
</context>
<context>
    <name>SpokenFeedback</name>
    <message numerus="yes">
        <source>%n of 2 upper beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>Dibacakan pembaca layar: berapa dari dua biji atas batang ini yang menempel di palang. Angka tetap ditulis dengan angka 0-9</translatorcomment>
        <translation>
            <numerusform>%n dari 2 biji atas di palang</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of 5 lower beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>Dibacakan pembaca layar: berapa dari lima biji bawah batang ini yang menempel di palang</translatorcomment>
        <translation>
            <numerusform>%n dari 5 biji bawah di palang</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves one bead worth %1 on rod %2 from the right: towards the beam, then back</source>
        <translatorcomment>Petunjuk tombol biji (muncul saat tetikus berhenti di atasnya); %1 adalah 5 atau 1, %2 nomor batang</translatorcomment>
        <translation>Menggeser satu biji bernilai %1 pada batang ke-%2 dari kanan: ke arah palang, lalu kembali</translation>
    </message>
    <message>
        <source>%1, rod %2: %3</source>
        <comment>a bead press: the deck as the eye sees it, the rod, its label</comment>
        <translatorcomment>Kalimat setelah tombol biji ditekan: %1 kalimat «berapa biji di palang», %2 nomor batang, %3 angka di bawah batang</translatorcomment>
        <translation>%1, batang %2: %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a bead press that ended hexadecimal mode: what it says, then the mode it is in now</comment>
        <translatorcomment>Tombol biji ditekan dalam mode heksadesimal: %1 kalimat tadi, %2 «Basis 10»</translatorcomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Answers shown</source>
        <translatorcomment>Dibacakan setelah «Lihat jawaban» ditekan</translatorcomment>
        <translation>Jawaban ditampilkan</translation>
    </message>
    <message>
        <source>Answers hidden</source>
        <translatorcomment>Dibacakan setelah «Sembunyikan jawaban» ditekan</translatorcomment>
        <translation>Jawaban disembunyikan</translation>
    </message>
    <message>
        <source>%1, total %2</source>
        <comment>a mode switch: the mode, then the number in the box</comment>
        <translatorcomment>Dibacakan setelah basis berganti: %1 «Basis 10» atau «Heksadesimal», %2 angka di kotak</translatorcomment>
        <translation>%1, jumlah %2</translation>
    </message>
</context>
</TS>
