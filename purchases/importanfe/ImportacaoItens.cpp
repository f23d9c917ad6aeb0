#include "purchases/importanfe/ImportacaoItens.h"

#include "products/Produto.h"
#include "purchases/entrada/GravacaoCompleta.h"
#include "purchases/entrada/GravacaoEntrada.h"
#include "purchases/entrada/LeituraEntrada.h"
#include "purchases/importanfe/DmImportaNfe.h"
#include "purchases/importanfe/ImpostosItemNFe.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

namespace compras {

namespace {

const QString kFalha = QStringLiteral("Não foi possível importar a NF-e. \rMotivo: ");

QString texto(const Decimal &v)
{
    return v.texto().replace(u'.', u',');
}

// The grade an item takes: "0000" for a product without grades, else its first.
QString gradeDoProduto(db::Conexao &conexao, const produtos::Produto &p)
{
    const QStringList grades = p.grade == 0 ? QStringList() : produtos::FGradesDoProduto(conexao, p.codProd);
    return grades.isEmpty() ? QStringLiteral("0000") : grades.first();
}

} // namespace

QString FVersaoImportacao(int versaoLayout)
{
    return versaoLayout == 1 ? QStringLiteral("v200") : QStringLiteral("v110");
}

void FImportaNFe(db::Conexao &conexao, EntradaProdutos &e, TClassNFeImportaXML &leitor, const QString &versao,
                 const PortasGravacao &portas, bool seriesCopiadas)
{
    shell::exigeTransacao(conexao, QStringLiteral("FImportaNFe"));
    // Checked again inside the unit: another workstation may have entered the same invoice since the file was
    // chosen (its unit then holds the imported file's record, and this one waits for it).
    if (!FMontaSqlNfEntrC(conexao, shell::FZeroEsquerda(e.sessao().CodEmpresaAtual, 2),
                          e.texto(QStringLiteral("CodFornec")), e.texto(QStringLiteral("NumeroNf")))
             .vazio())
        throw shell::ErroNegocio(FMensagemNfeJaImportada());
    const bool stRateado = e.parametros().tipoControleSubst == QLatin1String("2");
    const Decimal icmSubstit = shell::FValorDigitado(e.texto(QStringLiteral("IcmSubstit")));
    std::vector<ItemImportado> itens;
    try {
        for (int i = 0; i < leitor.FDetCount(); ++i) {
            QString codigo = leitor.FDetCProd(i).trimmed();
            if (codigo.size() < 7)
                codigo = shell::FZeroEsquerda(codigo, 6);
            const std::optional<produtos::Produto> p = produtos::FLeProduto(conexao, codigo);
            if (!p)
                throw shell::ErroNegocio(
                    QStringLiteral("o produto %1 do item %2 não está cadastrado.").arg(codigo).arg(i + 1));
            if (!seriesCopiadas && p->controleSerie.trimmed() == QLatin1String("S"))
                throw shell::ErroNegocio(
                    QStringLiteral("o produto %1 do item %2 tem controle de série; lance esta nota pela aba "
                                   "\"Itens\" para informar as séries.")
                        .arg(codigo)
                        .arg(i + 1));
            const Decimal quantidade = FValorNFe(leitor.FDetQCom(i));
            const Decimal preco =
                leitor.FDetVProd(i).trimmed().isEmpty() ? Decimal(0) : FValorNFe(leitor.FDetVUnCom(i));
            const ImpostosItemNFe t = FImpostosItemNFe(leitor, i, quantidade, preco, icmSubstit, stRateado);
            QString tipo;
            for (const EntradaProdutos::ProdutoImportado &m : e.mapaImportado)
                if (m.produto == leitor.FDetCProd(i).trimmed())
                    tipo = m.tpFisc.trimmed().left(1);
            ItemImportado item;
            item.codProd = codigo;
            item.grades = {{gradeDoProduto(conexao, *p), quantidade}};
            item.preco = preco;
            item.unidEnt = p->unidadeEnt.trimmed();
            item.tipoFisc = tipo.isEmpty() ? QStringLiteral("2") : tipo;
            item.fator = Decimal(1);
            item.operacaoFator = QStringLiteral("M");
            item.campos = {{QStringLiteral("MostraProduto"), p->descricao.trimmed()},
                           {QStringLiteral("AliqIpi"), texto(t.aliqIpi)},
                           {QStringLiteral("AliqIcm"), texto(t.aliqIcm)},
                           {QStringLiteral("BaseSt"), texto(t.baseSt)},
                           {QStringLiteral("BaseIcm"), texto(t.baseIcm)},
                           {QStringLiteral("ValorST"), texto(t.valorSt)},
                           {QStringLiteral("LucroST"), texto(t.lucroSt)},
                           {QStringLiteral("CT"), t.ct},
                           {QStringLiteral("ConsValorItem"),
                            t.consValorItem ? QStringLiteral("S") : QStringLiteral("N")}};
            itens.push_back(std::move(item));
        }
    } catch (const shell::ErroNegocio &x) {
        throw shell::ErroNegocio(kFalha + x.texto());
    }
    if (const shell::Recusa r = FGravaEntradaComItens(conexao, e, itens, portas); r.recusada()) {
        // One reason after the import's own words, not the save's heading again.
        const QString &gravacao = kMsgFalhaGravacaoNota;
        throw shell::ErroNegocio(kFalha +
                                 (r.texto.startsWith(gravacao) ? r.texto.mid(gravacao.size()) : r.texto));
    }
    conexao.executar(
        QStringLiteral("UPDATE NFENTRC SET NFEIMP = '1', VERSAOIMP = :V WHERE CODEMPRESA = :E AND "
                       "CODFORNEC = :F AND NUMERONF = :N"),
        {{QStringLiteral("V"), versao},
         {QStringLiteral("E"), shell::FZeroEsquerda(e.sessao().CodEmpresaAtual, 2)},
         {QStringLiteral("F"), e.texto(QStringLiteral("CodFornec"))},
         {QStringLiteral("N"), e.texto(QStringLiteral("NumeroNf"))}});
}

} // namespace compras
