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
        <translatorcomment>Nama label angka di bawah setiap batang, dibacakan pembaca layar; %1 nomor batang dihitung dari kanan (batang 1 adalah satuan)</translatorcomment>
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
        <translation>Jumlah semua batang. Ketik bilangan desimal lalu tekan Heksadesimal untuk melihatnya dalam heksadesimal</translation>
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
