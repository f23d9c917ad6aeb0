#pragma once

#include "billing/impressao/CamposLayout.h"
#include "billing/impressao/FontesLayout.h"
#include "billing/impressao/SaidaTexto.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>
#include <vector>

// The invoice of an order sold from a quote with written proposals, printed at fixed positions.
namespace faturamento {

// The proposal text's lines: the text's own line breaks, then words kept whole in lines of this many
// characters (the space between the description's column 25 and the values' column 90).
inline constexpr int kLarguraProposta = 60;
QStringList FQuebraProposta(const QString &texto, int largura = kLarguraProposta);

// The additional data in lines of 43 characters, its line breaks removed; nothing is dropped: a text
// beyond four lines prints the further lines too.
QStringList FLinhasDadosAdicionais(const QString &dadosAdic);

struct ItemProposta
{
    db::Linha item = FLinhaDe({}); // NFSAIDI
    QString unidade, descricao;    // the quote's PRODNCAD Unidade and Descricao
};

struct NotaProposta
{
    db::Linha nfsaidc = FLinhaDe({});
    std::vector<ItemProposta> itens;
    std::optional<db::Linha> transportadora; // TRANSPT of NFSAIDC.CodTranspt
    QString cidadeTransportadora;
};

struct DadosProposta
{
    std::vector<NotaProposta> notas; // the order's invoices
    db::Linha cliente = FLinhaDe({});
    db::Linha operacao = FLinhaDe({}); // CDOPERC
    QString inscEstFilial;
    std::optional<QString> cidadeCliente; // none: not registered
    QString estadoCliente;
    std::vector<TituloMatriz> titulos;
    QDate dataMovimento;
    QTime hora;
};

// PImpNFComProp: each invoice with its header, the proposal lines of its items and its footer.
void PImpNFComProp(SaidaTexto &saida, const DadosProposta &dados);

} // namespace faturamento
