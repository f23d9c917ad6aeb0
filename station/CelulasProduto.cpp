#include "CelulasProduto.h"

#include "products/LocalizaPorChave.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"
#include "station/MensagensPosto.h"
#include "station/RecusaPosto.h"

#include <algorithm>

namespace posto {

Decimal FValorCelula(const QString &texto)
{
    return shell::FTextoParaValor(texto.trimmed(), 3);
}

namespace {

CelulaNumero celula(const QString &mostrado, const QString &recusa = {})
{
    CelulaNumero c;
    c.celula = mostrado;
    if (!recusa.isEmpty())
        recusaInformacao(c, recusa);
    return c;
}

std::optional<Decimal> numero(const QString &texto)
{
    try {
        return FValorCelula(texto);
    } catch (const shell::ErroConversao &) {
        return std::nullopt;
    }
}

} // namespace

db::Resultado FProdutoDigitado(db::Conexao &conexao, const QString &digitado)
{
    QString codigo = digitado.trimmed();
    QString chave;
    db::Resultado produto;
    if (codigo.isEmpty() || !produtos::FLocalizaProduto(conexao, codigo, produtos::FChavesPesquisa(conexao),
                                                        true, chave, 13, &produto))
        return {};
    return produto;
}

ProdutoDaCelula FProdutoDaCelula(db::Conexao &conexao, const QString &digitado, ListaProdutos lista,
                                 const QString &grupoCombustivel, const shell::LinhasGrade &linhas, int linha,
                                 const QString &precoAtual)
{
    ProdutoDaCelula r;
    const db::Resultado produto = FProdutoDigitado(conexao, digitado);
    if (produto.vazio()) {
        recusaInformacao(r, shell::kMsgProdutoNaoCadastrado);
        return r;
    }
    const db::Linha &p = produto.primeira();
    const QString grupo = p.texto(u"CODGRUPO").trimmed();
    const bool combustivel = !grupo.isEmpty() && grupo == grupoCombustivel.trimmed();
    if (lista == ListaProdutos::Autorizados && combustivel) {
        recusaInformacao(
            r, QStringLiteral(
                   "Nesta operação só serão aceitos produtos que não pertencem ao grupo de combustíveis!"));
        return r;
    }
    if (lista == ListaProdutos::PrecoSegmento && grupoCombustivel.trimmed().isEmpty()) {
        recusaInformacao(r, kMsgGrupoCombustivelNaoConfigurado);
        return r;
    }
    if (lista == ListaProdutos::PrecoSegmento && !combustivel) {
        recusaInformacao(r, QStringLiteral("Nesta operação só serão aceitos produtos do grupo ") +
                                grupoCombustivel.trimmed() + QStringLiteral(" !"));
        return r;
    }
    r.codigo = p.texto(u"CODPROD").trimmed();
    r.descricao = p.texto(u"DESCRICAO").trimmed();
    if (lista == ListaProdutos::PrecoSegmento)
        r.preco = shell::formataMascara(QStringLiteral("###,##0.000"), p.decimal(u"PRECO"));
    else if (lista == ListaProdutos::PrecoCliente && precoAtual.trimmed().isEmpty())
        r.preco = shell::formataMascara(QStringLiteral("0.000"), p.decimal(u"PRECO"));
    if (shell::FLocalizaLinhaGrid(linhas, 0, linha, r.codigo) > 0) {
        recusaInformacao(r, QStringLiteral("O código ") + r.codigo + QStringLiteral(" já exite na lista!"));
        r.codigo.clear();
        r.descricao.clear();
        r.preco.reset();
    }
    return r;
}

CelulaNumero FCelulaPreco(const QString &texto, const QString &mascara, const QString &semPreco)
{
    const auto v = numero(texto);
    // A blank price would be saved as nothing: it is no number either.
    if (texto.trimmed().isEmpty() || !v)
        return celula(QStringLiteral("1,000"), QStringLiteral("Valor Inválido!"));
    if (v->sinal() <= 0)
        return celula(semPreco, posto::kMsgPrecoPromocionalZero);
    return celula(shell::formataMascara(mascara, *v));
}

CelulaNumero FCelulaMaximo(const QString &texto, ListaProdutos lista, bool quantidade)
{
    const bool autorizados = lista == ListaProdutos::Autorizados;
    const QString recusado = autorizados ? QStringLiteral("1,000") : QStringLiteral("0,000");
    const auto v = numero(texto.trimmed().isEmpty() ? QStringLiteral("0") : texto);
    if (!v)
        return celula(recusado, QStringLiteral("Valor Inválido!"));
    if (v->negativo()) {
        QString m;
        if (autorizados)
            m = quantidade ? QStringLiteral("A Quantidade Máxima tem que ser maior que zero!")
                           : QStringLiteral("Valor Máximo tem que ser maior que zero!");
        else
            m = quantidade ? QStringLiteral("A Quantidade Máxima não pode ser menor que zero!")
                           : QStringLiteral("Valor Máximo não pode ser menor que zero!");
        return celula(recusado, m);
    }
    return celula(shell::formataMascara(QStringLiteral("0.000"), *v));
}

void PExcluiLinhaGrade(shell::LinhasGrade &linhas, int linha)
{
    if (linha < 1 || linha >= int(linhas.size()))
        return;
    if (linhas.size() <= 2) {
        for (QString &c : linhas[std::size_t(linha)])
            c.clear();
        return;
    }
    linhas.erase(linhas.begin() + linha);
}

} // namespace posto
