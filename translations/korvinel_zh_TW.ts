<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>Alert</name>
    <message>
        <source>Bead click</source>
        <translatorcomment>桌面音效設定裡這個提示音的名稱：撥動一顆算珠的聲音</translatorcomment>
        <translation>撥珠聲</translation>
    </message>
</context>
<context>
    <name>BoardSurface</name>
    <message>
        <source>Rod %1</source>
        <translatorcomment>螢幕報讀軟體讀出的算盤下方數字標籤名稱；%1 是檔的序號，從右邊數起。這裡的檔不是數位（個位、十位）：每檔各自表示 0 到 15，各檔的數相加。「檔」是珠算課對算盤直桿的叫法，不要寫成「位」</translatorcomment>
        <translation>第 %1 檔</translation>
    </message>
    <message>
        <source>The value of rod %1, counting from the right</source>
        <translatorcomment>數字標籤的說明，螢幕報讀軟體讀出</translatorcomment>
        <translation>從右數第 %1 檔的數值</translation>
    </message>
    <message>
        <source>Counting frame</source>
        <translatorcomment>畫著算盤的整塊區域的名稱，螢幕報讀軟體讀出</translatorcomment>
        <translation>算盤</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;File</source>
        <translatorcomment>選單列裡唯一的選單。中文程式把快速鍵寫成括號裡的拉丁字母</translatorcomment>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>New</source>
        <translatorcomment>「檔案」選單項目：打開一個新的、清空的算盤（F1）</translatorcomment>
        <translation>新增</translation>
    </message>
    <message>
        <source>Exit</source>
        <translatorcomment>「檔案」選單項目：說再見並關閉程式（F2）</translatorcomment>
        <translation>結束</translation>
    </message>
    <message>
        <source>Rod %1 upper beads</source>
        <translatorcomment>每檔上方小按鈕的名稱，螢幕報讀軟體讀出；上珠每顆值 5</translatorcomment>
        <translation>第 %1 檔上珠</translation>
    </message>
    <message>
        <source>Rod %1 lower beads</source>
        <translatorcomment>每檔下方小按鈕的名稱，螢幕報讀軟體讀出；下珠每顆值 1</translatorcomment>
        <translation>第 %1 檔下珠</translation>
    </message>
    <message>
        <source>Total</source>
        <translatorcomment>右下方數字框的名稱，螢幕報讀軟體讀出；框裡是各檔數值之和</translatorcomment>
        <translation>總數</translation>
    </message>
    <message>
        <source>The sum of all rods. Type a decimal number and press HexaDecimal to see it in hexadecimal</source>
        <translatorcomment>數字框的說明；「十六進位」要和那個按鈕上的字一樣</translatorcomment>
        <translation>各檔數值的總和。輸入一個十進位數，再按「十六進位」，就能看到它的十六進位寫法</translation>
    </message>
    <message>
        <source>&amp;Hide Answers</source>
        <translatorcomment>右側按鈕：把每檔下面的數字藏起來，讓學生只看算珠讀數。按鈕可放兩行短字</translatorcomment>
        <translation>隱藏數字(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;View Answers</source>
        <translatorcomment>右側按鈕：重新顯示每檔下面的數字</translatorcomment>
        <translation>顯示數字(&amp;V)</translation>
    </message>
    <message>
        <source>Hexa&amp;Decimal</source>
        <translatorcomment>右側按鈕：把各檔和數字框改用十六進位顯示</translatorcomment>
        <translation>十六進位(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Base 10</source>
        <translatorcomment>右側按鈕，在十六進位狀態下出現：回到十進位</translatorcomment>
        <translation>十進位(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translatorcomment>小按鈕：換一個新的空算盤。「清盤」是珠算課把所有算珠撥回原位的說法。只放得下一個短詞</translatorcomment>
        <translation>歸零(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translatorcomment>小按鈕：說再見並關閉程式。只放得下一個短詞</translatorcomment>
        <translation>結束(&amp;E)</translation>
    </message>
    <message>
        <source>Base 10</source>
        <translatorcomment>數字框上方的小字，說明現在是十進位</translatorcomment>
        <translation>十進位</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translatorcomment>數字框上方的小字，說明現在是十六進位</translatorcomment>
        <translation>十六進位</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>Lesson &amp;1: a lower bead is 1</source>
        <extracomment>Lessons menu item: a lower bead is worth 1, counting up to 5 on one rod</extracomment>
        <translation>第 1 課：下珠是 1(&amp;1)</translation>
    </message>
    <message>
        <source>Well done! Now you know: each lower bead is 1, and one rod counts up to 5 with them.</source>
        <extracomment>Lessons: said at the end of lesson 1</extracomment>
        <translation>真棒！現在你知道了：每顆下珠是 1，一檔用下珠能數到 5。</translation>
    </message>
    <message>
        <source>Each bead below the beam is worth 1. Click the button under rod 1 once: one bead goes up to the beam.</source>
        <extracomment>Lessons, lesson 1, step 1</extracomment>
        <translation>橫樑下面的每顆珠子是 1。點一下第 1 檔下面的按鈕：一顆珠子上升到橫樑邊。</translation>
    </message>
    <message>
        <source>Right! One bead at the beam makes 1.</source>
        <extracomment>Lessons, lesson 1, step 1 done</extracomment>
        <translation>對了！橫樑邊的一顆珠子是 1。</translation>
    </message>
    <message>
        <source>Now make rod 1 show 3. Click until three beads are up at the beam.</source>
        <extracomment>Lessons, lesson 1, step 2</extracomment>
        <translation>現在讓第 1 檔顯示 3。一直點，直到三顆珠子升到橫樑邊。</translation>
    </message>
    <message>
        <source>Right! Three lower beads make 3.</source>
        <extracomment>Lessons, lesson 1, step 2 done</extracomment>
        <translation>對了！三顆下珠是 3。</translation>
    </message>
    <message>
        <source>Now make rod 1 show 5: push up all five lower beads.</source>
        <extracomment>Lessons, lesson 1, step 3</extracomment>
        <translation>現在讓第 1 檔顯示 5：一直點，直到五顆下珠都到橫樑邊。</translation>
    </message>
    <message>
        <source>Right! Five lower beads make 5. That is all the lower beads of a rod.</source>
        <extracomment>Lessons, lesson 1, step 3 done</extracomment>
        <translation>對了！五顆下珠是 5。這就是一檔所有的下珠。</translation>
    </message>
    <message>
        <source>Lesson &amp;2: the beads come back</source>
        <extracomment>Lessons menu item: after 5, the lower beads come back down one by one</extracomment>
        <translation>第 2 課：珠子會回來(&amp;2)</translation>
    </message>
    <message>
        <source>Well done! Now you know: after 5, each click takes one lower bead back down, until the rod shows 0.</source>
        <extracomment>Lessons: said at the end of lesson 2</extracomment>
        <translation>真棒！現在你知道了：過了 5 以後，每點一下就有一顆下珠落回去，直到這一檔顯示 0。</translation>
    </message>
    <message>
        <source>All five lower beads of rod 1 are up. Click the button under rod 1 once more, and watch.</source>
        <extracomment>Lessons, lesson 2, step 1</extracomment>
        <translation>第 1 檔的五顆下珠都上去了。再點一下第 1 檔下面的按鈕，看看會怎樣。</translation>
    </message>
    <message>
        <source>Right! One bead came back down. Rod 1 shows 4.</source>
        <extracomment>Lessons, lesson 2, step 1 done</extracomment>
        <translation>對了！一顆珠子落回去了。第 1 檔顯示 4。</translation>
    </message>
    <message>
        <source>Keep clicking under rod 1 until it shows 2.</source>
        <extracomment>Lessons, lesson 2, step 2</extracomment>
        <translation>繼續點第 1 檔下面的按鈕，直到它顯示 2。</translation>
    </message>
    <message>
        <source>Right! Each click took one bead down. Rod 1 shows 2.</source>
        <extracomment>Lessons, lesson 2, step 2 done</extracomment>
        <translation>對了！每點一下就落回一顆珠子。第 1 檔顯示 2。</translation>
    </message>
    <message>
        <source>Now click until no lower bead is up and rod 1 shows 0.</source>
        <extracomment>Lessons, lesson 2, step 3</extracomment>
        <translation>現在一直點，直到五顆下珠都落回去，第 1 檔顯示 0。</translation>
    </message>
    <message>
        <source>Right! All the beads are back down. Rod 1 shows 0 again.</source>
        <extracomment>Lessons, lesson 2, step 3 done</extracomment>
        <translation>對了！所有珠子都落回去了。第 1 檔又顯示 0 了。</translation>
    </message>
    <message>
        <source>Lesson &amp;3: an upper bead is 5</source>
        <extracomment>Lessons menu item: an upper bead is worth 5, two make 10</extracomment>
        <translation>第 3 課：上珠是 5(&amp;3)</translation>
    </message>
    <message>
        <source>Well done! Now you know: each upper bead is 5, two make 10, and they go back up one at a time.</source>
        <extracomment>Lessons: said at the end of lesson 3</extracomment>
        <translation>真棒！現在你知道了：每顆上珠是 5，兩顆是 10，它們會一顆一顆地回到上面。</translation>
    </message>
    <message>
        <source>Each bead above the beam is worth 5. Click the button above rod 1 once: one bead comes down to the beam.</source>
        <extracomment>Lessons, lesson 3, step 1</extracomment>
        <translation>橫樑上面的每顆珠子是 5。點一下第 1 檔上面的按鈕：一顆珠子下降到橫樑邊。</translation>
    </message>
    <message>
        <source>Right! One upper bead makes 5.</source>
        <extracomment>Lessons, lesson 3, step 1 done</extracomment>
        <translation>對了！一顆上珠是 5。</translation>
    </message>
    <message>
        <source>Click the button above rod 1 once more. How much do two upper beads make?</source>
        <extracomment>Lessons, lesson 3, step 2</extracomment>
        <translation>再點一下第 1 檔上面的按鈕。兩顆上珠是多少？</translation>
    </message>
    <message>
        <source>Right! Two upper beads make 10.</source>
        <extracomment>Lessons, lesson 3, step 2 done</extracomment>
        <translation>對了！兩顆上珠是 10。</translation>
    </message>
    <message>
        <source>Now keep clicking above rod 1: the upper beads go back up, one at a time, until rod 1 shows 0.</source>
        <extracomment>Lessons, lesson 3, step 3</extracomment>
        <translation>現在繼續點第 1 檔上面的按鈕：上珠一顆一顆地回到上面，直到第 1 檔顯示 0。</translation>
    </message>
    <message>
        <source>Right! Both upper beads are back up. Rod 1 shows 0.</source>
        <extracomment>Lessons, lesson 3, step 3 done</extracomment>
        <translation>對了！兩顆上珠都回到上面了。第 1 檔顯示 0。</translation>
    </message>
    <message>
        <source>Lesson &amp;4: fives and ones together</source>
        <extracomment>Lessons menu item: upper and lower beads together make 7, 12 and 15</extracomment>
        <translation>第 4 課：五和一合起來(&amp;4)</translation>
    </message>
    <message>
        <source>Well done! Now you know: a rod adds up its upper beads and its lower beads, from 0 to 15.</source>
        <extracomment>Lessons: said at the end of lesson 4</extracomment>
        <translation>真棒！現在你知道了：一檔把它的上珠和下珠加起來，從 0 到 15。</translation>
    </message>
    <message>
        <source>Make 7 on rod 1: one upper bead is 5, and two lower beads are 2 more.</source>
        <extracomment>Lessons, lesson 4, step 1</extracomment>
        <translation>在第 1 檔撥出 7：一顆上珠是 5，兩顆下珠再加 2。</translation>
    </message>
    <message>
        <source>Right! 5 and 2 make 7.</source>
        <extracomment>Lessons, lesson 4, step 1 done</extracomment>
        <translation>對了！5 加 2 是 7。</translation>
    </message>
    <message>
        <source>Now make 12 on rod 2: two upper beads are 10. How many lower beads make 2 more?</source>
        <extracomment>Lessons, lesson 4, step 2</extracomment>
        <translation>現在在第 2 檔撥出 12：兩顆上珠是 10。要幾顆下珠再加 2？</translation>
    </message>
    <message>
        <source>Right! 10 and 2 make 12.</source>
        <extracomment>Lessons, lesson 4, step 2 done</extracomment>
        <translation>對了！10 加 2 是 12。</translation>
    </message>
    <message>
        <source>Now make 15 on rod 1: both upper beads and all five lower beads.</source>
        <extracomment>Lessons, lesson 4, step 3</extracomment>
        <translation>現在在第 1 檔撥出 15：兩顆上珠和五顆下珠全都撥到橫樑邊。</translation>
    </message>
    <message>
        <source>Right! 10 and 5 make 15. That is the most one rod can show.</source>
        <extracomment>Lessons, lesson 4, step 3 done</extracomment>
        <translation>對了！10 加 5 是 15。這是一檔能顯示的最大的數。</translation>
    </message>
    <message>
        <source>Lesson &amp;5: reading the beads</source>
        <extracomment>Lessons menu item: reading a rod&apos;s beads while its number is hidden</extracomment>
        <translation>第 5 課：讀珠子(&amp;5)</translation>
    </message>
    <message>
        <source>Well done! Now you can read a rod without its number: first the fives, then the ones.</source>
        <extracomment>Lessons: said at the end of lesson 5</extracomment>
        <translation>真棒！現在你不看數字也能讀出一檔了：先數上珠（每顆 5），再數下珠（每顆 1）。</translation>
    </message>
    <message>
        <source>The numbers are hidden. Look at rod 1: only the beads at the beam count, an upper one 5 and a lower one 1. Type what rod 1 shows, then press Check.</source>
        <extracomment>Lessons, lesson 5, step 1</extracomment>
        <translation>數字藏起來了。看第 1 檔：橫樑邊的每顆上珠是 5，橫樑邊的每顆下珠是 1。輸入第 1 檔顯示的數，然後按「檢查」。</translation>
    </message>
    <message>
        <source>Right! 5 and 3 make 8.</source>
        <extracomment>Lessons, lesson 5, step 1 done</extracomment>
        <translation>對了！5 加 3 是 8。</translation>
    </message>
    <message>
        <source>Not yet. Count again: 5 for the upper bead, then 1 for each lower bead at the beam.</source>
        <extracomment>Lessons, lesson 5, step 1: a wrong answer</extracomment>
        <translation>還不對。再數一遍：上珠算 5，然後橫樑邊的每顆下珠算 1。</translation>
    </message>
    <message>
        <source>Count rod 1 again: first the fives, then the ones. Type what it shows, then press Check.</source>
        <extracomment>Lessons, lesson 5, step 2</extracomment>
        <translation>再數一遍第 1 檔：先數上珠（每顆 5），再數下珠（每顆 1）。輸入它顯示的數，然後按「檢查」。</translation>
    </message>
    <message>
        <source>Right! 10 and 1 make 11.</source>
        <extracomment>Lessons, lesson 5, step 2 done</extracomment>
        <translation>對了！10 加 1 是 11。</translation>
    </message>
    <message>
        <source>Not yet. Two upper beads make 10. Then add the lower bead.</source>
        <extracomment>Lessons, lesson 5, step 2: a wrong answer</extracomment>
        <translation>還不對。兩顆上珠是 10。再加上那顆下珠。</translation>
    </message>
    <message>
        <source>Now look at rod 3, with the mark under it. What does it show?</source>
        <extracomment>Lessons, lesson 5, step 3</extracomment>
        <translation>現在看第 3 檔，它下面有標記。它顯示多少？</translation>
    </message>
    <message>
        <source>Right! 10 and 4 make 14.</source>
        <extracomment>Lessons, lesson 5, step 3 done</extracomment>
        <translation>對了！10 加 4 是 14。</translation>
    </message>
    <message>
        <source>Not yet. Count the upper beads of rod 3 first, 5 each, then 1 for each lower bead at the beam.</source>
        <extracomment>Lessons, lesson 5, step 3: a wrong answer</extracomment>
        <translation>還不對。先數第 3 檔的上珠，每顆 5，然後橫樑邊的每顆下珠算 1。</translation>
    </message>
    <message>
        <source>Press View Answers: do the numbers say what you counted?</source>
        <extracomment>Lessons, lesson 5, step 4</extracomment>
        <translation>按「顯示數字」：數字和你數的一樣嗎？</translation>
    </message>
    <message>
        <source>Right! The numbers are back: rod 3 shows 14, as you counted.</source>
        <extracomment>Lessons, lesson 5, step 4 done</extracomment>
        <translation>對了！數字回來了：第 3 檔顯示 14，和你數的一樣。</translation>
    </message>
    <message>
        <source>Lesson &amp;6: after 9 come A to F</source>
        <extracomment>Lessons menu item: 10 to 15 written as one hexadecimal digit, A to F</extracomment>
        <translation>第 6 課：9 後面是 A 到 F(&amp;6)</translation>
    </message>
    <message>
        <source>Well done! Now you know: in hexadecimal, 10 to 15 are the digits A, B, C, D, E and F.</source>
        <extracomment>Lessons: said at the end of lesson 6</extracomment>
        <translation>真棒！現在你知道了：在十六進位裡，10 到 15 是數字 A、B、C、D、E 和 F。</translation>
    </message>
    <message>
        <source>Rod 1 shows 9. Click the button under rod 1 once to make 10.</source>
        <extracomment>Lessons, lesson 6, step 1</extracomment>
        <translation>第 1 檔顯示 9。點一下第 1 檔下面的按鈕，變成 10。</translation>
    </message>
    <message>
        <source>Right! Rod 1 shows 10. That is two digits for one rod.</source>
        <extracomment>Lessons, lesson 6, step 1 done</extracomment>
        <translation>對了！第 1 檔顯示 10。一檔用了兩位數字。</translation>
    </message>
    <message>
        <source>Press the HexaDecimal button: it writes every rod with one digit.</source>
        <extracomment>Lessons, lesson 6, step 2</extracomment>
        <translation>按「十六進位」按鈕：它把每一檔都寫成一位數字。</translation>
    </message>
    <message>
        <source>Right! In hexadecimal, 10 is the digit A.</source>
        <extracomment>Lessons, lesson 6, step 2 done</extracomment>
        <translation>對了！在十六進位裡，10 是數字 A。</translation>
    </message>
    <message>
        <source>Now make rod 1 show 15, the most it can.</source>
        <extracomment>Lessons, lesson 6, step 3</extracomment>
        <translation>現在讓第 1 檔顯示 15，這是它最大的數。</translation>
    </message>
    <message>
        <source>Right! Rod 1 shows 15.</source>
        <extracomment>Lessons, lesson 6, step 3 done</extracomment>
        <translation>對了！第 1 檔顯示 15。</translation>
    </message>
    <message>
        <source>Press the HexaDecimal button again. Which digit is 15?</source>
        <extracomment>Lessons, lesson 6, step 4</extracomment>
        <translation>再按一下「十六進位」按鈕。15 是哪個數字？</translation>
    </message>
    <message>
        <source>Right! 15 is the digit F. After 9 come A, B, C, D, E and F.</source>
        <extracomment>Lessons, lesson 6, step 4 done</extracomment>
        <translation>對了！15 是數字 F。9 後面是 A、B、C、D、E 和 F。</translation>
    </message>
    <message>
        <source>Press the Base 10 button to go back to the numbers you know.</source>
        <extracomment>Lessons, lesson 6, step 5</extracomment>
        <translation>按「十進位」按鈕，回到你認識的數。</translation>
    </message>
    <message>
        <source>Right! In Base 10, rod 1 shows 15 again.</source>
        <extracomment>Lessons, lesson 6, step 5 done</extracomment>
        <translation>對了！在十進位裡，第 1 檔又顯示 15 了。</translation>
    </message>
    <message>
        <source>Lesson &amp;7: the box adds up</source>
        <extracomment>Lessons menu item: the box at the right adds up all the rods</extracomment>
        <translation>第 7 課：方框會相加(&amp;7)</translation>
    </message>
    <message>
        <source>Well done! Now you know: the box adds up all the rods, in Base 10 and in hexadecimal.</source>
        <extracomment>Lessons: said at the end of lesson 7</extracomment>
        <translation>真棒！現在你知道了：方框把所有的檔加起來，用十進位，也用十六進位。</translation>
    </message>
    <message>
        <source>The box at the right adds up all the rods: 3 and 4 make 7. Now make rod 1 show 5, and look at the box.</source>
        <extracomment>Lessons, lesson 7, step 1</extracomment>
        <translation>右邊的方框把所有的檔加起來：3 加 4 是 7。現在讓第 1 檔顯示 5，再看看方框。</translation>
    </message>
    <message>
        <source>Right! 5 and 4 make 9, and the box shows 9.</source>
        <extracomment>Lessons, lesson 7, step 1 done</extracomment>
        <translation>對了！5 加 4 是 9，方框顯示 9。</translation>
    </message>
    <message>
        <source>Now make rod 2 show 8. What will the box show?</source>
        <extracomment>Lessons, lesson 7, step 2</extracomment>
        <translation>現在讓第 2 檔顯示 8。方框會顯示多少？</translation>
    </message>
    <message>
        <source>Right! 5 and 8 make 13, and the box shows 13.</source>
        <extracomment>Lessons, lesson 7, step 2 done</extracomment>
        <translation>對了！5 加 8 是 13，方框顯示 13。</translation>
    </message>
    <message>
        <source>Press the HexaDecimal button: the box writes 13 in hexadecimal.</source>
        <extracomment>Lessons, lesson 7, step 3</extracomment>
        <translation>按「十六進位」按鈕：方框用十六進位寫出 13。</translation>
    </message>
    <message>
        <source>Right! In hexadecimal, the box shows D: the digit for 13.</source>
        <extracomment>Lessons, lesson 7, step 3 done</extracomment>
        <translation>對了！在十六進位裡，方框顯示 D：就是 13 的數字。</translation>
    </message>
    <message>
        <source>Press the Base 10 button: the box adds up the rods in Base 10 again.</source>
        <extracomment>Lessons, lesson 7, step 4</extracomment>
        <translation>按「十進位」按鈕：方框又用十進位把各檔加起來。</translation>
    </message>
    <message>
        <source>Right! The box shows 13 again.</source>
        <extracomment>Lessons, lesson 7, step 4 done</extracomment>
        <translation>對了！方框又顯示 13 了。</translation>
    </message>
    <message>
        <source>Lesson &amp;8: the box changes numbers</source>
        <extracomment>Lessons menu item: a number typed into the box, shown in hexadecimal</extracomment>
        <translation>第 8 課：方框會換算(&amp;8)</translation>
    </message>
    <message>
        <source>Well done! Now you know: type a number into the box, press HexaDecimal, and the box writes it in hexadecimal.</source>
        <extracomment>Lessons: said at the end of lesson 8</extracomment>
        <translation>真棒！現在你知道了：在方框裡輸入一個數，按「十六進位」，方框就用十六進位寫出它。</translation>
    </message>
    <message>
        <source>You can type a number into the box. Click the box, type 202, then press the HexaDecimal button.</source>
        <extracomment>Lessons, lesson 8, step 1</extracomment>
        <translation>你可以在方框裡輸入數。點一下方框，輸入 202，然後按「十六進位」按鈕。</translation>
    </message>
    <message>
        <source>Right! 202 in hexadecimal is CA.</source>
        <extracomment>Lessons, lesson 8, step 1 done</extracomment>
        <translation>對了！202 用十六進位寫是 CA。</translation>
    </message>
    <message>
        <source>Press the Base 10 button: the box adds up the rods again. They are all 0.</source>
        <extracomment>Lessons, lesson 8, step 2</extracomment>
        <translation>按「十進位」按鈕：方框又把各檔加起來。它們都是 0。</translation>
    </message>
    <message>
        <source>Right! The box shows 0, the sum of the rods.</source>
        <extracomment>Lessons, lesson 8, step 2 done</extracomment>
        <translation>對了！方框顯示 0，就是各檔的和。</translation>
    </message>
    <message>
        <source>Now type 255 into the box, then press the HexaDecimal button.</source>
        <extracomment>Lessons, lesson 8, step 3</extracomment>
        <translation>現在在方框裡輸入 255，然後按「十六進位」按鈕。</translation>
    </message>
    <message>
        <source>Right! 255 in hexadecimal is FF.</source>
        <extracomment>Lessons, lesson 8, step 3 done</extracomment>
        <translation>對了！255 用十六進位寫是 FF。</translation>
    </message>
    <message>
        <source>Lesson %1, step %2 of %3</source>
        <extracomment>Lessons: the lesson&apos;s number, the step at hand and how many steps the lesson has</extracomment>
        <translation>第 %1 課，第 %2 步，共 %3 步</translation>
    </message>
    <message numerus="yes">
        <source>Yes! Rod %1 shows %2 now. %n more to go.</source>
        <extracomment>Lessons: a click that brings the rod nearer the step&apos;s number; %n: the clicks still to make</extracomment>
        <translation>
            <numerusform>對！第 %1 檔現在顯示 %2。還差 %n 下。</numerusform>
        </translation>
    </message>
    <message>
        <source>Rod %1 shows %2 now, but it should show %3. Keep clicking: once all five lower beads are up, they come back down one by one.</source>
        <extracomment>Lessons: a lower bead took the rod past the step&apos;s number; the lower beads go on round</extracomment>
        <translation>第 %1 檔現在顯示 %2，這一步要的是 %3。繼續點：五顆下珠都上去以後，它們會一顆一顆地落回來。</translation>
    </message>
    <message>
        <source>Rod %1 shows %2 now, but it should show %3. Keep clicking: once both upper beads are down, they go back up one by one.</source>
        <extracomment>Lessons: an upper bead took the rod past the step&apos;s number; the upper beads go on round</extracomment>
        <translation>第 %1 檔現在顯示 %2，這一步要的是 %3。繼續點：兩顆上珠都下來以後，它們會一顆一顆地回到上面。</translation>
    </message>
    <message>
        <source>Rod %1 shows %2 now, but it should show %3. Keep clicking: the beads come back one by one.</source>
        <extracomment>Lessons: a bead took the rod past the step&apos;s number, upper and lower beads both in use</extracomment>
        <translation>第 %1 檔現在顯示 %2，這一步要的是 %3。繼續點：珠子會一顆一顆地回來。</translation>
    </message>
    <message>
        <source>That was rod %1. This step is about rod %2, with the mark under it. The bead went back.</source>
        <extracomment>Lessons: a bead of another rod than the step&apos;s; it went back where it was</extracomment>
        <translation>那是第 %1 檔。這一步講的是第 %2 檔，就是下面有標記的那一檔。珠子已經回到原處了。</translation>
    </message>
    <message>
        <source>That was an upper bead, worth 5. This step uses the lower beads, below the beam. The bead went back.</source>
        <extracomment>Lessons: an upper bead, in a step about the lower beads; it went back where it was</extracomment>
        <translation>那是一顆上珠，值 5。這一步用的是橫樑下面的下珠。珠子已經回到原處了。</translation>
    </message>
    <message>
        <source>That was a lower bead, worth 1. This step uses the upper beads, above the beam. The bead went back.</source>
        <translation>那是一顆下珠，值 1。這一步用的是橫樑上面的上珠。珠子已經回到原處了。</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the HexaDecimal button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the HexaDecimal button; the bead went back</extracomment>
        <translation>這一步不用珠子。珠子已經回到原處了。請按「十六進位」按鈕。</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the Base 10 button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the Base 10 button; the bead went back</extracomment>
        <translation>這一步不用珠子。珠子已經回到原處了。請按「十進位」按鈕。</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the Hide Answers button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the Hide Answers button; the bead went back</extracomment>
        <translation>這一步不用珠子。珠子已經回到原處了。請按「隱藏數字」按鈕。</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the View Answers button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the View Answers button; the bead went back</extracomment>
        <translation>這一步不用珠子。珠子已經回到原處了。請按「顯示數字」按鈕。</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Type the number in the answer box.</source>
        <extracomment>Lessons: a bead press in a step that asks for a number typed below; the bead went back</extracomment>
        <translation>這一步不用珠子。珠子已經回到原處了。請在答案框裡輸入數。</translation>
    </message>
    <message>
        <source>The box had %1 in it, not %2. Press the Again button, then type %3 into the box.</source>
        <extracomment>Lessons: HexaDecimal was pressed with another number in the box than the step asks for; %1: what the box held</extracomment>
        <translation>方框裡是 %1，不是 %2。按「再來」，然後在方框裡輸入 %3。</translation>
    </message>
    <message>
        <source>Type your number in the answer box, then press Check.</source>
        <extracomment>Lessons: Check was pressed with the answer box empty</extracomment>
        <translation>在答案框裡輸入你的數，然後按「檢查」。</translation>
    </message>
    <message>
        <source>Watch!</source>
        <extracomment>Lessons: Show me starts moving the beads</extracomment>
        <translation>看！</translation>
    </message>
    <message>
        <source>&amp;Lessons</source>
        <extracomment>The menu after Practice that starts a lesson</extracomment>
        <translation>課程(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Stop the lesson</source>
        <extracomment>Lessons menu item: ends the lesson, the window is as before</extracomment>
        <translation>結束課程(&amp;S)</translation>
    </message>
    <message>
        <source>Lesson</source>
        <extracomment>Accessible name of the strip below the frame that holds the lesson&apos;s step</extracomment>
        <translation>課程</translation>
    </message>
    <message>
        <source>Show &amp;me</source>
        <extracomment>Lesson strip button: the frame plays the step&apos;s moves, one bead at a time</extracomment>
        <translation>做給我看(&amp;M)</translation>
    </message>
    <message>
        <source>Bac&amp;k</source>
        <extracomment>Lesson strip button: the step before, the frame as that step started</extracomment>
        <translation>上一步(&amp;K)</translation>
    </message>
    <message>
        <source>A&amp;gain</source>
        <extracomment>Lesson strip button: this step once more, from its start</extracomment>
        <translation>再來(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>Lesson strip button, large, offered once the step is done: the next step</extracomment>
        <translation>下一步(&amp;N)</translation>
    </message>
    <message>
        <source>Nex&amp;t lesson</source>
        <extracomment>Lesson strip button at a lesson&apos;s end: the lesson after this one</extracomment>
        <translation>下一課(&amp;T)</translation>
    </message>
    <message>
        <source>Practi&amp;se this</source>
        <extracomment>Lesson strip button at a lesson&apos;s end: a practice round of what the lesson taught</extracomment>
        <translation>練習這個(&amp;S)</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>OK</source>
        <translatorcomment>瀏覽器頁面上告別框裡唯一的按鈕</translatorcomment>
        <translation>確定</translation>
    </message>
    <message>
        <source>Korvinel has ended.</source>
        <translatorcomment>告別之後瀏覽器頁面上顯示的話</translatorcomment>
        <translation>Korvinel 已結束。</translation>
    </message>
    <message>
        <source>Start again</source>
        <translatorcomment>告別之後瀏覽器頁面上的按鈕：打開一個新的算盤</translatorcomment>
        <translation>重新開始</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Type your answer in the box, then check it.</source>
        <extracomment>Practice: the learner checked with the answer box empty</extracomment>
        <translation>在框裡輸入答案，然後檢查。</translation>
    </message>
    <message>
        <source>Not yet: that is too long for an answer.</source>
        <extracomment>Practice: the typed answer has too many characters</extracomment>
        <translation>還不對：答案太長了。</translation>
    </message>
    <message>
        <source>Not yet: an answer has no plus or minus sign.</source>
        <extracomment>Practice: the typed answer starts with + or -</extracomment>
        <translation>還不對：答案裡不用寫加號或減號。</translation>
    </message>
    <message>
        <source>Not yet: write this answer with the digits 0 to 9.</source>
        <extracomment>Practice: a letter, or a sign that is no digit, in an answer that is asked in decimal</extracomment>
        <translation>還不對：這個答案要用數字 0 到 9 來寫。</translation>
    </message>
    <message>
        <source>Not yet: the hexadecimal digits are 0 to 9 and A to F.</source>
        <extracomment>Practice: a letter after F in a hexadecimal answer</extracomment>
        <translation>還不對：十六進位數字是 0 到 9 和 A 到 F。</translation>
    </message>
    <message>
        <source>Not yet: write digits only, with no blank or point between them.</source>
        <extracomment>Practice: a blank or a point between the digits of the typed answer</extracomment>
        <translation>還不對：只寫數字，中間不要有空格或點。</translation>
    </message>
    <message>
        <source>Show %1 on rod %2.</source>
        <extracomment>Practice task: %1 a number 1..15, %2 a rod, counted from the right (1..15)
----------
Practice task: %1 a hexadecimal digit A..F, %2 a rod, counted from the right</extracomment>
        <translation>在第 %2 檔上撥出 %1。</translation>
    </message>
    <message>
        <source>How much does rod %1 show?</source>
        <extracomment>Practice task: the learner types the value of rod %1 (counted from the right)</extracomment>
        <translation>第 %1 檔是多少？</translation>
    </message>
    <message>
        <source>Rod %1 shows %2. Which hexadecimal digit is that?</source>
        <extracomment>Practice task: %1 a rod, %2 its value 10..15; the learner types the digit A..F</extracomment>
        <translation>第 %1 檔是 %2。它是哪個十六進位數字？</translation>
    </message>
    <message>
        <source>What do all the rods add up to?</source>
        <extracomment>Practice task: the learner types the sum of all the rods&apos; values</extracomment>
        <translation>所有檔加起來是多少？</translation>
    </message>
    <message>
        <source>What do all the rods add up to in hexadecimal?</source>
        <extracomment>Practice task: the learner types the sum of all the rods&apos; values in hexadecimal</extracomment>
        <translation>所有檔加起來，用十六進位是多少？</translation>
    </message>
    <message>
        <source>Write %1 in hexadecimal.</source>
        <extracomment>Practice task: %1 a decimal number; the learner types it in hexadecimal</extracomment>
        <translation>把 %1 寫成十六進位。</translation>
    </message>
    <message>
        <source>Right!</source>
        <extracomment>Practice: the answer is right</extracomment>
        <translation>對了！</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, but the task asks for it on rod %3.</source>
        <extracomment>Practice: %1 the rod that shows the asked value %2, %3 the rod the task names</extracomment>
        <translation>還不對：第 %1 檔是 %2，但題目要你撥在第 %3 檔。</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, the task asks for %3.</source>
        <extracomment>Practice: %1 the rod, %2 its value now, %3 the value the task asks for</extracomment>
        <translation>還不對：第 %1 檔是 %2，題目要的是 %3。</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, which is %3 in hexadecimal; the task asks for %4.</source>
        <extracomment>Practice: %1 the rod, %2 its value now, %3 that value as a hexadecimal digit, %4 the digit the task asks for</extracomment>
        <translation>還不對：第 %1 檔是 %2，十六進位是 %3；題目要的是 %4。</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; rod %2 shows more.</source>
        <extracomment>Practice: %1 the learner&apos;s answer, %2 the rod, whose value is more</extracomment>
        <translation>還不對：你寫的是 %1；第 %2 檔比它大。</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; rod %2 shows less.</source>
        <extracomment>Practice: %1 the learner&apos;s answer, %2 the rod, whose value is less</extracomment>
        <translation>還不對：你寫的是 %1；第 %2 檔比它小。</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; the rods add up to more.</source>
        <extracomment>Practice: %1 the learner&apos;s sum; the rods&apos; sum is more</extracomment>
        <translation>還不對：你寫的是 %1；各檔的和比它大。</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; the rods add up to less.</source>
        <extracomment>Practice: %1 the learner&apos;s sum; the rods&apos; sum is less</extracomment>
        <translation>還不對：你寫的是 %1；各檔的和比它小。</translation>
    </message>
    <message>
        <source>Rod %1 now shows %2.</source>
        <extracomment>Practice, after Show me: %1 the rod, %2 the value it was set to</extracomment>
        <translation>第 %1 檔現在是 %2。</translation>
    </message>
    <message>
        <source>The answer is %1.</source>
        <extracomment>Practice, after Show me: %1 the right answer</extracomment>
        <translation>答案是 %1。</translation>
    </message>
    <message>
        <source>Task %1 of %2</source>
        <extracomment>Practice: %1 the task at hand, %2 the tasks in a round</extracomment>
        <translation>第 %1 題，共 %2 題</translation>
    </message>
    <message numerus="yes">
        <source>%n of 10 right at the first try.</source>
        <extracomment>Practice, the round&apos;s end: %n tasks of the round&apos;s 10 were right at the first try</extracomment>
        <translation>
            <numerusform>10 題中有 %n 題第一次就對了。</numerusform>
        </translation>
    </message>
    <message>
        <source>Level &amp;1: set a rod, 1 to 9</source>
        <extracomment>Practice menu item: tasks that set one of the three rightmost rods to 1..9, labels shown</extracomment>
        <translation>第 &amp;1 級：在一檔上撥 1 到 9</translation>
    </message>
    <message>
        <source>Level &amp;2: set a rod, 1 to 15</source>
        <extracomment>Practice menu item: tasks that set any rod to 1..15, labels hidden</extracomment>
        <translation>第 &amp;2 級：在一檔上撥 1 到 15</translation>
    </message>
    <message>
        <source>Level &amp;3: read a rod</source>
        <extracomment>Practice menu item: tasks that ask a rod&apos;s value</extracomment>
        <translation>第 &amp;3 級：讀一檔的數</translation>
    </message>
    <message>
        <source>Level &amp;4: hexadecimal digits</source>
        <extracomment>Practice menu item: tasks with the hexadecimal digits A..F</extracomment>
        <translation>第 &amp;4 級：十六進位數字</translation>
    </message>
    <message>
        <source>Level &amp;5: add up the rods</source>
        <extracomment>Practice menu item: tasks that ask the sum of the rods</extracomment>
        <translation>第 &amp;5 級：各檔相加</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <extracomment>The menu after File that starts and stops practice rounds</extracomment>
        <translation>練習(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Stop practising</source>
        <extracomment>Practice menu item: ends the round, the window is as before</extracomment>
        <translation>停止練習(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <extracomment>The label before the box where the learner types an answer during practice</extracomment>
        <translation>答案(&amp;A)：</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <extracomment>Button: checks the learner&apos;s answer to the practice task</extracomment>
        <translation>檢查(&amp;C)</translation>
    </message>
    <message>
        <source>Show &amp;me</source>
        <extracomment>Button, offered after two wrong tries: sets or tells the right answer</extracomment>
        <translation>示範一下(&amp;M)</translation>
    </message>
    <message>
        <source>Practise a&amp;gain</source>
        <extracomment>Button at the end of a practice round: a new round of the same level</extracomment>
        <translation>再練一次(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Next level</source>
        <extracomment>Button at the end of a practice round: a round of the next level</extracomment>
        <translation>下一級(&amp;N)</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>Accessible name of the strip below the frame that holds the practice task</extracomment>
        <translation>練習</translation>
    </message>
    <message>
        <source>the rod the task names</source>
        <extracomment>Added to a bead button&apos;s description while the practice task names its rod</extracomment>
        <translation>題目說的檔</translation>
    </message>
    <message>
        <source>Not yet: write this answer with the digits 0 to 9 and A to F.</source>
        <extracomment>Practice: a sign that is no digit (a comma, a letter of another alphabet) in an answer asked in hexadecimal</extracomment>
        <translation>還不對：這個答案要用數字 0 到 9 和字母 A 到 F 來寫。</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; rod %3 shows %4.</source>
        <extracomment>Practice: %1 the hexadecimal digit the learner typed, %2 its value in decimal, %3 the rod, %4 the rod&apos;s value</extracomment>
        <translation>還不對：你寫的是 %1，它的值是 %2；第 %3 檔是 %4。</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the rods add up to more.</source>
        <extracomment>Practice: %1 the sum the learner typed in hexadecimal, %2 its value in decimal; the rods&apos; sum is more</extracomment>
        <translation>還不對：你寫的是 %1，它的值是 %2；各檔的和比它大。</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the rods add up to less.</source>
        <extracomment>Practice: %1 the sum the learner typed in hexadecimal, %2 its value in decimal; the rods&apos; sum is less</extracomment>
        <translation>還不對：你寫的是 %1，它的值是 %2；各檔的和比它小。</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the task asks for %3.</source>
        <extracomment>Practice: %1 the hexadecimal number the learner typed, %2 its value in decimal, %3 the decimal number the task gave</extracomment>
        <translation>還不對：你寫的是 %1，它的值是 %2；題目要的是 %3。</translation>
    </message>
    <message>
        <source>Not yet: write the digits after %1.</source>
        <extracomment>Practice: %1 is what the learner typed before the hexadecimal digits (0x or &amp;H), with no digit after it</extracomment>
        <translatorcomment>%1 是學生在數字前面寫的：0x 或 &amp;H；不用「前綴」或「字首」，孩子不認識這些詞</translatorcomment>
        <translation>還不對：在 %1 後面寫上數字。</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 right at the first try.</source>
        <extracomment>Practice, the end of a teacher&apos;s list: %n tasks were right at the first try, of %1 tasks in all (%1 is the next text, with its own plural forms)</extracomment>
        <translation>
            <numerusform>%1 題中有 %n 題第一次就對了。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n</source>
        <extracomment>Practice, the end of a teacher&apos;s list: the number of tasks in all, filling %1 of &quot;%n of %1 right at the first try.&quot;; add a word or an ending where the language needs one after &quot;of&quot;</extracomment>
        <translation>
            <numerusform>%n</numerusform>
        </translation>
    </message>
    <message>
        <source>Set a rod</source>
        <extracomment>Task editor: a kind of task: the learner sets a rod to a number</extracomment>
        <translation>在一檔上撥數</translation>
    </message>
    <message>
        <source>Read a rod</source>
        <extracomment>Task editor: a kind of task: the learner types the number a rod shows</extracomment>
        <translation>讀一檔的數</translation>
    </message>
    <message>
        <source>Set a hexadecimal digit</source>
        <extracomment>Task editor: a kind of task: the learner sets a rod to a hexadecimal digit A..F</extracomment>
        <translation>撥十六進位數字</translation>
    </message>
    <message>
        <source>Name a hexadecimal digit</source>
        <extracomment>Task editor: a kind of task: the learner types the hexadecimal digit of a rod&apos;s number 10..15</extracomment>
        <translation>寫出十六進位數字</translation>
    </message>
    <message>
        <source>Add up the rods</source>
        <extracomment>Task editor: a kind of task: the learner types the sum of the rods</extracomment>
        <translation>各檔相加</translation>
    </message>
    <message>
        <source>&amp;Make Tasks...</source>
        <extracomment>Practice menu item: opens the editor where a teacher makes a list of tasks</extracomment>
        <translation>出題(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Open Tasks...</source>
        <extracomment>Practice menu item: opens a box that takes a teacher&apos;s task code or link and starts its tasks</extracomment>
        <translation>開啟題目(&amp;O)...</translation>
    </message>
    <message>
        <source>Make Tasks</source>
        <extracomment>Task editor: the dialog&apos;s title</extracomment>
        <translation>出題</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <extracomment>Task editor: the label of the box for the list&apos;s title, which the learner sees above each task</extracomment>
        <translation>標題(&amp;I)：</translation>
    </message>
    <message>
        <source>Tas&amp;ks:</source>
        <extracomment>Task editor: the label of the list of tasks made so far</extracomment>
        <translation>題目(&amp;K)：</translation>
    </message>
    <message>
        <source>Kin&amp;d:</source>
        <extracomment>Task editor: the label of the choice of the kind of task to add</extracomment>
        <translation>題型(&amp;D)：</translation>
    </message>
    <message>
        <source>&amp;Rod:</source>
        <extracomment>Task editor: the label of the box for the rod the task names, 1..15 counted from the right</extracomment>
        <translation>檔(&amp;R)：</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <extracomment>Task editor: the label of the box for the number the task gives</extracomment>
        <translation>數值(&amp;N)：</translation>
    </message>
    <message>
        <source>Other rods the &amp;frame sets:</source>
        <extracomment>Task editor: the label of the box for the rods that the frame sets before the learner answers</extracomment>
        <translation>算盤上先撥好的其他檔(&amp;F)：</translation>
    </message>
    <message>
        <source>Answer in &amp;hexadecimal</source>
        <extracomment>Task editor: check box: the learner answers in hexadecimal</extracomment>
        <translation>用十六進位回答(&amp;H)</translation>
    </message>
    <message>
        <source>Show the numbers under the rods (&amp;labels)</source>
        <extracomment>Task editor: check box: the numbers under the rods show during the task</extracomment>
        <translation>顯示檔下面的數字(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Add Task</source>
        <extracomment>Task editor: button: adds the task described by the fields to the list</extracomment>
        <translation>新增題目(&amp;A)</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <extracomment>Task editor: button: removes the chosen task from the list</extracomment>
        <translation>刪除(&amp;M)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <extracomment>Task editor: button: moves the chosen task one place up the list</extracomment>
        <translation>上移(&amp;U)</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <extracomment>Task editor: button: moves the chosen task one place down the list</extracomment>
        <translation>下移(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Try</source>
        <extracomment>Task editor: button: plays the list at once, as a learner would</extracomment>
        <translation>試做(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Share...</source>
        <extracomment>Task editor: button: opens the box that gives the list as a code, a link or a page</extracomment>
        <translation>分享(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Task editor, share box and open box: button: closes the dialog</extracomment>
        <translation>關閉(&amp;C)</translation>
    </message>
    <message>
        <source>Share Tasks</source>
        <extracomment>Share box: the dialog&apos;s title</extracomment>
        <translation>分享題目</translation>
    </message>
    <message>
        <source>Task c&amp;ode:</source>
        <extracomment>Share box: the label of the task code, a line of letters and digits that holds the list</extracomment>
        <translation>題目碼(&amp;O)：</translation>
    </message>
    <message>
        <source>Cop&amp;y Code</source>
        <extracomment>Share box: button: copies the task code</extracomment>
        <translation>複製題目碼(&amp;D)</translation>
    </message>
    <message>
        <source>Lin&amp;k:</source>
        <extracomment>Share box: the label of the link that opens the page with the list</extracomment>
        <translation>連結(&amp;K)：</translation>
    </message>
    <message>
        <source>Copy &amp;Link</source>
        <extracomment>Share box: button: copies the link</extracomment>
        <translation>複製連結(&amp;L)</translation>
    </message>
    <message>
        <source>QR code of the link</source>
        <extracomment>Share box: the name of the picture of the QR code that holds the link</extracomment>
        <translation>連結的 QR 碼</translation>
    </message>
    <message>
        <source>Save &amp;Page with These Tasks</source>
        <extracomment>Share box: button: saves a copy of the page that opens straight into the list</extracomment>
        <translation>儲存含這些題目的網頁(&amp;P)</translation>
    </message>
    <message>
        <source>Copied.</source>
        <extracomment>Share box and the round&apos;s end: said once a text is copied</extracomment>
        <translation>已複製。</translation>
    </message>
    <message>
        <source>Open Tasks</source>
        <extracomment>Open box: the dialog&apos;s title</extracomment>
        <translation>開啟題目</translation>
    </message>
    <message>
        <source>Task code or &amp;link:</source>
        <extracomment>Open box: the label of the box where the learner pastes the task code or the link</extracomment>
        <translation>題目碼或連結(&amp;L)：</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Open box: button: starts the tasks of the code</extracomment>
        <translation>開始(&amp;S)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Open box: button: closes the box, nothing changes</extracomment>
        <translation>取消</translation>
    </message>
    <message>
        <source>C&amp;opy Result</source>
        <extracomment>Button at the end of a teacher&apos;s list: copies the result line to send to the teacher; its access key is none of the window&apos;s (not R: Reset has it)</extracomment>
        <translation>複製結果(&amp;O)</translation>
    </message>
    <message>
        <source>The rods are numbered 1 to 15.</source>
        <extracomment>Task editor: beside a rod that is not 1..15</extracomment>
        <translation>檔的編號是 1 到 15。</translation>
    </message>
    <message>
        <source>Choose a number from %1 to %2.</source>
        <extracomment>Task editor: beside a number out of range: %1 the least, %2 the greatest it may be</extracomment>
        <translation>請選一個 %1 到 %2 的數。</translation>
    </message>
    <message>
        <source>Choose a number from 10 to 15 (A to F).</source>
        <extracomment>Task editor: beside a number out of range for the hexadecimal digits A..F</extracomment>
        <translation>請選一個 10 到 15（A 到 F）的數。</translation>
    </message>
    <message>
        <source>A rod shows 0 to 15.</source>
        <extracomment>Task editor: beside the rods the frame sets, when a rod&apos;s number is more than 15</extracomment>
        <translation>一檔只能撥 0 到 15。</translation>
    </message>
    <message>
        <source>Rod %1 is set twice.</source>
        <extracomment>Task editor: beside the rods the frame sets: %1 a rod written twice, or also the rod the task names</extracomment>
        <translation>第 %1 檔出現了兩次。</translation>
    </message>
    <message>
        <source>Set two rods or more to add up.</source>
        <extracomment>Task editor: beside the rods the frame sets, for a task that adds up the rods, when fewer than two are set</extracomment>
        <translation>要相加，請至少撥兩檔。</translation>
    </message>
    <message>
        <source>A title has at most %1 characters.</source>
        <extracomment>Task editor: beside the title: %1 the most characters it may have</extracomment>
        <translation>標題最多只能有 %1 個字。</translation>
    </message>
    <message>
        <source>A title is one line of text.</source>
        <extracomment>Task editor: beside the title, when it holds a line break or a sign that is not text</extracomment>
        <translation>標題只能是一行文字。</translation>
    </message>
    <message>
        <source>Add a task first.</source>
        <extracomment>Task editor: Try or Share with no task in the list</extracomment>
        <translation>請先新增題目。</translation>
    </message>
    <message>
        <source>A list has at most %1 tasks.</source>
        <extracomment>Task editor: the list is full: %1 the most tasks a list may have</extracomment>
        <translation>一份題目最多 %1 題。</translation>
    </message>
    <message>
        <source>Korvinel knows no such kind of task.</source>
        <extracomment>Open box: a task of the code names a kind of task this Korvinel does not know</extracomment>
        <translation>Korvinel 不認識這種題型。</translation>
    </message>
    <message>
        <source>Paste or type the task code, or the link that holds it.</source>
        <extracomment>Open box: nothing was pasted, or the link holds no task code</extracomment>
        <translation>貼上或輸入題目碼，或是含題目碼的連結。</translation>
    </message>
    <message>
        <source>This code is cut short: copy all of it.</source>
        <extracomment>Open box: the task code has fewer letters and digits than it should</extracomment>
        <translation>這個題目碼不完整：請全部複製。</translation>
    </message>
    <message>
        <source>This code has a mistake: check each letter and digit.</source>
        <extracomment>Open box: the task code has a wrong letter or digit, or is no task code</extracomment>
        <translation>這個題目碼有錯：請檢查每個字母和數字。</translation>
    </message>
    <message>
        <source>This code was made by a newer Korvinel: update this one, or ask your teacher for the link.</source>
        <extracomment>Open box: the task code was made by a later version of Korvinel</extracomment>
        <translation>這個題目碼是較新版本的 Korvinel 做的：請更新這個 Korvinel，或是向老師要連結。</translation>
    </message>
    <message>
        <source>This code cannot be played. %1</source>
        <extracomment>Open box: the code&apos;s title or number of tasks cannot be used; %1 says why</extracomment>
        <translation>這個題目碼的題目不能做。%1</translation>
    </message>
    <message>
        <source>Task %1 of this code cannot be played. %2</source>
        <extracomment>Open box: %1 the task of the code that is out of range; %2 says why</extracomment>
        <translation>這個題目碼的第 %1 題不能做。%2</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>The result line of a teacher&apos;s list: %1 the list&apos;s title, before the tally</extracomment>
        <translation>%1：</translation>
    </message>
    <message>
        <source>Task %1: shown.</source>
        <extracomment>The result line: %1 a task whose answer Show me gave</extracomment>
        <translation>第 %1 題：看了示範。</translation>
    </message>
    <message>
        <source>Task %1: numbers viewed.</source>
        <extracomment>The result line: %1 a task answered after viewing the hidden numbers under the rods</extracomment>
        <translation>第 %1 題：看了檔下面的數字。</translation>
    </message>
    <message numerus="yes">
        <source>Task %1: %n tries.</source>
        <extracomment>The result line: %1 a task, %n the tries it took to get right</extracomment>
        <translation>
            <numerusform>第 %1 題：第 %n 次做對。</numerusform>
        </translation>
    </message>
    <message>
        <source>The page is saved.</source>
        <extracomment>Share box: said once the page with the tasks is saved where the teacher chose</extracomment>
        <translation>頁面已儲存。</translation>
    </message>
    <message>
        <source>Korvinel&apos;s page could not be read, so nothing was saved.</source>
        <extracomment>Share box: Korvinel&apos;s page, installed with the program, could not be read, or is not Korvinel&apos;s page</extracomment>
        <translation>無法讀取 Korvinel 的頁面，所以什麼也沒有儲存。</translation>
    </message>
    <message>
        <source>The page could not be saved there. Choose another folder or name.</source>
        <extracomment>Share box: the page with the tasks could not be written where the teacher chose</extracomment>
        <translation>無法把頁面儲存到那裡。請選擇別的資料夾或名稱。</translation>
    </message>
    <message>
        <source>Write each rod with its number, for example: %1.</source>
        <extracomment>Task editor: beside the rods the frame sets, when they are not written each rod with its number: %1 the example, as the hint beside the field gives it</extracomment>
        <translation>每一檔寫上它的數，例如：%1。</translation>
    </message>
    <message>
        <source>rod %1: %2</source>
        <extracomment>Task editor: one of the rods the frame sets, in the hint and as the editor shows it: %1 the rod, counted from the right, %2 its number; a teacher may type it so</extracomment>
        <translation>第 %1 檔：%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Task editor: between two of the rods the frame sets: %1 the rods before, %2 the next rod</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <extracomment>Task editor: the hint beside the box for the rods the frame sets: %1 the example, two rods each with its number</extracomment>
        <translation>例如：%1</translation>
    </message>
    <message>
        <source>Right! Only rod %1 counts in this task.</source>
        <extracomment>Practice: the named rod %1 is right; the learner moved other rods too, which does not matter</extracomment>
        <translation>對了！這題只看第 %1 檔，其他檔不用管。</translation>
    </message>
    <message>
        <source>Write a number in hexadecimal</source>
        <extracomment>Task editor: a kind of task: the learner writes a number, given in base 10, in hexadecimal</extracomment>
        <translation>把數寫成十六進位</translation>
    </message>
    <message>
        <source>Level &amp;6: write in hexadecimal</source>
        <extracomment>Practice menu item: tasks that ask a number, given in base 10, in hexadecimal</extracomment>
        <translation>第 &amp;6 級：把數寫成十六進位</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written from right to left (Arabic), &quot;LTR&quot; for every other language</extracomment>
        <translatorcomment>中文從左往右寫</translatorcomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>Read aloud is on.</source>
        <extracomment>Said as read-aloud is switched on</extracomment>
        <translation>朗讀已開啟。</translation>
    </message>
    <message>
        <source>Read aloud is off.</source>
        <extracomment>Said as read-aloud is switched off</extracomment>
        <translation>朗讀已關閉。</translation>
    </message>
    <message>
        <source>A screen reader is running, so read aloud stays off.</source>
        <extracomment>Said when read-aloud is switched on while a screen reader runs: it stays off, so that two voices never talk at once</extracomment>
        <translation>螢幕閱讀器正在執行，因此朗讀保持關閉。</translation>
    </message>
    <message>
        <source>This computer has no voice for %1.</source>
        <extracomment>Said when the computer has no voice for this language; %1 is the language&apos;s own name (in Persian: فارسی)</extracomment>
        <translation>這台電腦沒有%1的語音。</translation>
    </message>
    <message>
        <source>Read alo&amp;ud</source>
        <extracomment>Button and Practice menu item with a speaker&apos;s picture: the computer&apos;s voice reads each task and answer aloud; pressed while on</extracomment>
        <translation>朗讀(&amp;U)</translation>
    </message>
    <message>
        <source>Sa&amp;y again</source>
        <extracomment>Button and Practice menu item: the computer&apos;s voice says the last sentence once more</extracomment>
        <translation>重複(&amp;Y)</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Good Bye!</source>
        <translatorcomment>程式關閉前彈出的道別話</translatorcomment>
        <translation>再見！</translation>
    </message>
</context>
<context>
    <name>SpokenFeedback</name>
    <message numerus="yes">
        <source>%n of 2 upper beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>螢幕報讀軟體讀出：這一檔的上珠有幾顆撥到了橫樑邊（「靠樑」）。數字保持阿拉伯數字</translatorcomment>
        <translation>
            <numerusform>%n 顆上珠靠樑（共 2 顆）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of 5 lower beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>螢幕報讀軟體讀出：這一檔的下珠有幾顆撥到了橫樑邊</translatorcomment>
        <translation>
            <numerusform>%n 顆下珠靠樑（共 5 顆）</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves one bead worth %1 on rod %2 from the right: towards the beam, then back</source>
        <translatorcomment>算珠按鈕的提示（滑鼠停留時顯示）；%1 是 5 或 1，%2 是檔的序號</translatorcomment>
        <translation>撥動從右數第 %2 檔上一顆代表 %1 的算珠：先撥向樑，再撥回原位</translation>
    </message>
    <message>
        <source>%1, rod %2: %3</source>
        <comment>a bead press: the deck as the eye sees it, the rod, its label</comment>
        <translatorcomment>按下算珠按鈕後讀出的一句話：%1 是上面那句「幾顆靠樑」，%2 是檔的序號，%3 是這一檔下面的數字</translatorcomment>
        <translation>%1，第 %2 檔：%3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a bead press that ended hexadecimal mode: what it says, then the mode it is in now</comment>
        <translatorcomment>在十六進位狀態下按算珠按鈕：%1 是那句話，%2 是「十進位」</translatorcomment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>Answers shown</source>
        <translatorcomment>按「顯示答案」後讀出</translatorcomment>
        <translation>檔下的數字已顯示</translation>
    </message>
    <message>
        <source>Answers hidden</source>
        <translatorcomment>按「隱藏答案」後讀出</translatorcomment>
        <translation>檔下的數字已隱藏</translation>
    </message>
    <message>
        <source>%1, total %2</source>
        <comment>a mode switch: the mode, then the number in the box</comment>
        <translatorcomment>切換進位後讀出：%1 是「十進位」或「十六進位」，%2 是數字框裡的數</translatorcomment>
        <translation>%1，總數 %2</translation>
    </message>
</context>
</TS>
