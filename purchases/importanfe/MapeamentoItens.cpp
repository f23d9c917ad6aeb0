#include "purchases/importanfe/MapeamentoItens.h"

#include "purchases/importanfe/DmImportaNfe.h"
#include "shell/texto/Funcoes.h"

namespace compras {

namespace {

RecusaGrade recusa(int linha, const QString &texto, const char *coluna, bool volta)
{
    RecusaGrade r;
    r.texto = texto;
    r.campo = QString::fromUtf8(coluna);
    r.linha = linha;
    r.voltaAlteracao = volta;
    return r;
}

} // namespace

RecusaGrade FValidaGrid(std::vector<LinhaMapeamento> &linhas, TClassNFeImportaXML &leitor,
                        ICadastrosMapeamento &cadastros)
{
    // An invoice without items still shows one empty row, which the first check refuses.
    if (linhas.empty())
        linhas.emplace_back();
    for (int i = 0; i < static_cast<int>(linhas.size()); ++i) {
        LinhaMapeamento &l = linhas[static_cast<std::size_t>(i)];
        if (l.codigo.trimmed().isEmpty())
            return recusa(i, QStringLiteral("Código do produto não pode ficar em branco!"), kColunaCodigo,
                          true);
        l.codigo = shell::FZeroEsquerda(l.codigo.trimmed(), 6);
        if (!cadastros.FExisteProduto(l.codigo))
            return recusa(i, QStringLiteral("Código do produto não cadastrado!"), kColunaCodigo, false);
        for (int j = 0; j < static_cast<int>(linhas.size()); ++j)
            if (j != i &&
                shell::FZeroEsquerda(linhas[static_cast<std::size_t>(j)].codigo.trimmed(), 6) == l.codigo)
                return recusa(i, QStringLiteral("Produto já incluído no grid!"), kColunaCodigo, false);
        if (l.tipoFiscal.trimmed().isEmpty())
            return recusa(i, QStringLiteral("Tipo fiscal não foi informado!"), kColunaTipoFiscal, true);
        const std::optional<Decimal> valor = shell::FLeNumeroDigitado(l.valorUnitario);
        const std::optional<Decimal> quantidade = shell::FLeNumeroDigitado(l.quantidade);
        if (l.valorUnitario.trimmed().isEmpty() || l.quantidade.trimmed().isEmpty() || !valor || !quantidade)
            return recusa(
                i, QStringLiteral("Campos de \"Valor Unitário\" e \"Quantidade\" não podem ficar em branco!"),
                kColunaValorUnitario, true);
        const Decimal nota = FValorNFe(leitor.FDetVUnCom(i)) * FValorNFe(leitor.FDetQCom(i));
        if ((*valor * *quantidade - nota).abs() > Decimal::deEscalado(1, 2))
            return recusa(i,
                          QStringLiteral("Valores informados para o produto ") + l.codigo +
                              QStringLiteral(" não conferem com o total do produto na NF-e!"),
                          kColunaValorUnitario, true);
    }
    return {};
}

CfopsIniciais FCFOPsIniciais(TClassNFeImportaXML &leitor, ICadastrosMapeamento &cadastros)
{
    const QString lista = TDmImpNfe::FCFOPsEntrada(leitor);
    const auto codigo = [&lista](int inicio) {
        return lista.mid(inicio, 4).leftJustified(4, QLatin1Char(' '));
    };
    const QString c[] = {codigo(0), codigo(5), codigo(10), codigo(15)};
    CfopsIniciais r;
    r.ccfop = c[0] + QLatin1Char('/') + c[1];
    r.ccfop2 = c[2] + QLatin1Char('/') + c[3];
    for (int i = 0; i < 4; ++i) {
        if (c[i].trimmed().isEmpty() || cadastros.FCfopCadastrado(c[i]))
            continue;
        r.campo = i < 2 ? QStringLiteral("CCFOP") : QStringLiteral("CCFOP2");
        if (i == 0 && lista.startsWith(QLatin1Char('-'))) {
            r.texto =
                QStringLiteral("A natureza de operação do XML não é de saida por isso esta importação será "
                               "cancelada. ");
            r.tipo = shell::TipoMensagem::Aviso;
        } else {
            r.texto = QStringLiteral("A natureza de operação \"") + c[i] +
                      QStringLiteral(
                          "\" não está cadastrada no sistema e por isso esta importação será cancelada. "
                          "Cadastre esta natureza de operação no menu Cadastros->Produtos->CFOP antes de "
                          "realizar esta importação.");
            r.tipo = shell::TipoMensagem::Informacao;
        }
        return r;
    }
    return r;
}

} // namespace compras
