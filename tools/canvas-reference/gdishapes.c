/* Draws Ellipse and RoundRect with GDI into 32-bit DIB sections and prints each
   result as a mask of the whole bitmap: '.' untouched (white), 'P' pen (black),
   'B' brush (red). One block per case:
     <E|R> x1 y1 x2 y2 cornerW cornerH pen brush width height
     <one line per row>
   pen/brush are 1 for a solid one, 0 for NULL_PEN/NULL_BRUSH. A row is run-length
   coded: each run is its length (left out when 1) followed by its character. A
   line "^n" repeats the row above it n more times. */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static void draw(char shape, int x1, int y1, int x2, int y2, int cw, int ch, int pen,
                 int brush)
{
    /* Room on the right and below for whatever lands outside the box. */
    int width = (x1 > x2 ? x1 : x2) + 3, height = (y1 > y2 ? y1 : y2) + 3;
    BITMAPINFO bi;
    ZeroMemory(&bi, sizeof bi);
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = width;
    bi.bmiHeader.biHeight = -height; /* top-down rows */
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void *bits = NULL;
    HDC dc = CreateCompatibleDC(NULL);
    HBITMAP bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, NULL, 0);
    HGDIOBJ oldBmp = SelectObject(dc, bmp);
    PatBlt(dc, 0, 0, width, height, WHITENESS);

    HPEN hpen = pen ? CreatePen(PS_SOLID, 1, RGB(0, 0, 0)) : (HPEN)GetStockObject(NULL_PEN);
    HBRUSH hbrush =
        brush ? CreateSolidBrush(RGB(255, 0, 0)) : (HBRUSH)GetStockObject(NULL_BRUSH);
    HGDIOBJ oldPen = SelectObject(dc, hpen);
    HGDIOBJ oldBrush = SelectObject(dc, hbrush);
    if (shape == 'E')
        Ellipse(dc, x1, y1, x2, y2);
    else
        RoundRect(dc, x1, y1, x2, y2, cw, ch);
    GdiFlush();

    printf("%c %d %d %d %d %d %d %d %d %d %d\n", shape, x1, y1, x2, y2, cw, ch, pen, brush,
           width, height);
    const DWORD *p = (const DWORD *)bits;
    char *row = malloc(width + 1), *last = malloc(width + 1);
    int repeats = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            DWORD v = p[y * width + x] & 0xFFFFFF;
            row[x] = v == 0xFFFFFF ? '.' : v == 0 ? 'P' : v == 0xFF0000 ? 'B' : '?';
        }
        row[width] = 0;
        if (y > 0 && strcmp(row, last) == 0) {
            ++repeats;
            continue;
        }
        if (repeats)
            printf("^%d\n", repeats);
        repeats = 0;
        for (int x = 0; x < width;) {
            int n = 1;
            while (x + n < width && row[x + n] == row[x])
                ++n;
            if (n > 1)
                printf("%d", n);
            putchar(row[x]);
            x += n;
        }
        putchar('\n');
        strcpy(last, row);
    }
    if (repeats)
        printf("^%d\n", repeats);
    free(row);
    free(last);

    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldBmp);
    if (pen)
        DeleteObject(hpen);
    if (brush)
        DeleteObject(hbrush);
    DeleteObject(bmp);
    DeleteDC(dc);
}

/* Every pen/brush pair that draws something. */
static void styles(char shape, int x1, int y1, int x2, int y2, int cw, int ch)
{
    draw(shape, x1, y1, x2, y2, cw, ch, 1, 1);
    draw(shape, x1, y1, x2, y2, cw, ch, 1, 0);
    draw(shape, x1, y1, x2, y2, cw, ch, 0, 1);
}

int main(void)
{
    static const int big[][2] = {
        {6, 6},   {9, 9},   {10, 10}, {11, 7},  {12, 5},  {16, 16}, {17, 17}, {20, 12},
        {21, 13}, {24, 9},  {31, 31}, {32, 32}, {33, 20}, {40, 25}, {59, 39}, {60, 40},
        {1, 40},  {2, 40},  {3, 40},  {4, 37},  {5, 30},  {6, 40},  {7, 33},  {9, 40},
        {40, 1},  {40, 2},  {60, 3},  {37, 4},  {30, 5},  {40, 6},  {33, 7},  {60, 11},
    };
    /* Ellipses: every small size, then a spread of larger and thin ones. */
    for (int w = 1; w <= 10; ++w)
        for (int h = 1; h <= 10; ++h)
            styles('E', 2, 2, 2 + w, 2 + h, 0, 0);
    for (size_t i = 0; i < sizeof big / sizeof big[0]; ++i)
        styles('E', 2, 2, 2 + big[i][0], 2 + big[i][1], 0, 0);
    /* Offsets from the origin, and reversed boxes. */
    styles('E', 0, 0, 7, 5, 0, 0);
    styles('E', 5, 3, 18, 12, 0, 0);
    styles('E', 8, 6, 14, 12, 0, 0);
    styles('E', 20, 6, 26, 12, 0, 0);
    styles('E', 14, 12, 8, 6, 0, 0);
    styles('E', 12, 3, 2, 9, 0, 0);
    styles('E', 2, 9, 9, 2, 0, 0);
    styles('E', 3, 3, 3, 8, 0, 0);
    styles('E', 4, 4, 3, 3, 0, 0);
    styles('E', 3, 3, 1, 4, 0, 0);

    /* Round rectangles: a set of boxes, each with corners from none to more than the box. */
    static const int boxes[][2] = {{1, 1},  {2, 2},   {3, 3},   {4, 3},  {5, 5},  {6, 4},
                                   {8, 8},  {9, 7},   {10, 10}, {13, 6}, {16, 9}, {20, 30},
                                   {32, 16}, {41, 16}, {27, 18}, {60, 40}, {3, 30}, {30, 3}};
    for (size_t i = 0; i < sizeof boxes / sizeof boxes[0]; ++i) {
        int w = boxes[i][0], h = boxes[i][1];
        int corners[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4},     {5, 3},
                            {3, 6}, {9, 9}, {w, h}, {w + 4, h + 4}, {2 * w, h}, {100, 100}};
        for (size_t k = 0; k < sizeof corners / sizeof corners[0]; ++k)
            styles('R', 2, 2, 2 + w, 2 + h, corners[k][0], corners[k][1]);
    }
    for (int c = 0; c <= 12; ++c)
        styles('R', 2, 2, 2 + 7, 2 + 6, c, c);
    styles('R', 1, 1, 33, 17, 9, 9);
    styles('R', 1, 1, 42, 17, 9, 9);
    styles('R', 0, 0, 27, 18, 9, 9);
    styles('R', 5, 3, 20, 13, 7, 5);
    styles('R', 33, 17, 1, 1, 9, 9);
    styles('R', 20, 3, 5, 13, 7, 5);
    styles('R', 5, 13, 20, 3, 6, 6);
    styles('R', 4, 4, 3, 3, 0, 0);
    styles('R', 3, 6, 1, 4, 3, 3);
    return 0;
}
