#pragma once

#include "shell/texto/Decimal.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace shell {

enum class TTipoTexto
{
    ttMaiuscula,
    ttMinuscula
};

// A money amount in Portuguese words, as printed on receipts, promissory notes and invoices
// ("DUZENTOS E CINQUENTA REAIS , TRINTA CENTAVOS"). With both currency words empty it writes plain
// numbers in words. Texto is rebuilt by every effective property write.
class TVlrExtenso
{
public:
    TVlrExtenso();
    TVlrExtenso(const TVlrExtenso &) = delete;
    TVlrExtenso &operator=(const TVlrExtenso &) = delete;

    const Decimal &Valor() const { return m_valor; }
    // Throws ErroNegocio for a negative amount or one beyond the largest group of words
    // (quadrillions); the previous value and text remain.
    void setValor(const Decimal &valor);

    const QString &MoedaNoSingular() const { return m_singular; }
    void setMoedaNoSingular(const QString &moeda); // ignores a change of letter case only
    const QString &MoedaNoPlural() const { return m_plural; }
    void setMoedaNoPlural(const QString &moeda);

    TTipoTexto TipoDoTexto() const { return m_tipo; }
    void setTipoDoTexto(TTipoTexto tipo);

    // Any object with a "text" property (a label): its text mirrors Texto. Not owned; an object
    // destroyed meanwhile is simply forgotten.
    QObject *LabelAssociado() const { return m_label.data(); }
    void setLabelAssociado(QObject *label);

    const QString &Texto() const { return m_texto; }

    // The largest amount written: 999 999 999 999 999 999,99.
    static Decimal valorMaximo();

private:
    void monta();

    Decimal m_valor;
    QString m_singular = QStringLiteral("Real");
    QString m_plural = QStringLiteral("Reais");
    TTipoTexto m_tipo = TTipoTexto::ttMaiuscula;
    QPointer<QObject> m_label;
    QString m_texto;
};

// Words of 0..999 (empty for 0): "CEM", "CENTO E CINCO", "VINTE E UM".
QString FGrupoExtenso(int n);

} // namespace shell
