#pragma once

#include <QString>

namespace boletos {

// The text to a fixed width: accents folded, other odd characters blanked, upper-cased.
QString FFormataTexto(const QString &texto, int tamanho, bool direita, QChar preenchimento);

// Bank 104's nosso número by collection model and portfolio kind.
QString FNossoNumeroCEF(int modelo, int tipoCarteira, const QString &digitoInicial, qint64 sequencia);

// The digits of a document code padded to 4, then "1" or the alphabet position of its last letter.
QString FDigitosDocumento(const QString &codDocto);

struct ParametrosNossoNumero
{
    QString banco; // 3 digits
    QString convenio;
    int modelo = 0;
    int tipoCarteira = 0;
    QString digitoInicial;
    bool comRegistro = false;
    qint64 sequencia = 0;      // the value drawn from G_NOSSONUMERO
    bool porDocumento = false; // installation variant: 001 and 409 from the document code
    QString codDocto;
};

struct NossoNumeroFormado
{
    QString nossoNumero;
    QString usoDoBanco;   // set only by 409
    bool formado = false; // false: the bank gets no nosso número from invoicing
};

// Nosso número from the document code by kind (1: agreement pad 6, 2: agreement pad 12, 3: 00409,
// 4: 000000409); a code without digits falls back to the sequence padded to `tamanho`.
QString FNossoNumeroDocumento(int tipo, int tamanho, const QString &convenio, const QString &codDocto,
                              qint64 sequencia);

NossoNumeroFormado formaNossoNumero(const ParametrosNossoNumero &p);

} // namespace boletos
