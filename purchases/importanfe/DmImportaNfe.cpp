#include "purchases/importanfe/DmImportaNfe.h"

#include "shell/db/Conexao.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"

#include <QFile>

namespace compras {

Decimal FValorNFe(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return Decimal(0);
    if (const std::optional<Decimal> v = Decimal::deTexto(t))
        return *v;
    throw shell::ErroNegocio(QStringLiteral("Valor inválido na NF-e: \"%1\".").arg(t));
}

bool TDmImpNfe::FConfereTotais(TClassNFeImportaXML &leitor)
{
    Decimal ipi(0), st(0), produtos(0);
    for (int i = 0; i < leitor.FDetCount(); ++i) {
        ipi += FValorNFe(leitor.FDetIPIVIPI(i));
        st += FValorNFe(leitor.FDetICMS10VICMSST(i)) + FValorNFe(leitor.FDetICMS30VICMSST(i)) +
              FValorNFe(leitor.FDetICMS60VICMSST(i)) + FValorNFe(leitor.FDetICMS70VICMSST(i)) +
              FValorNFe(leitor.FDetICMS90VICMSST(i));
        const Decimal unitario = FValorNFe(leitor.FDetVUnCom(i));
        produtos +=
            leitor.FDetQCom(i).trimmed().isEmpty() ? unitario : unitario * FValorNFe(leitor.FDetQCom(i));
    }
    const Decimal tolerancia = Decimal::deEscalado(1, 2);
    const auto perto = [&](const QString &total, const Decimal &calculado) {
        return total.trimmed().isEmpty() || (FValorNFe(total) - calculado).abs() <= tolerancia;
    };
    if (!perto(leitor.FTotalVIPI(), ipi) || !perto(leitor.FTotalVST(), st))
        return false;
    // The discount and the insurance belong to the invoice's total as much as the freight does.
    const Decimal nota = produtos + st + ipi + FValorNFe(leitor.FTotalVFrete()) +
                         FValorNFe(leitor.FTotalVSeg()) + FValorNFe(leitor.FTotalVOutro()) -
                         FValorNFe(leitor.FTotalVDesc());
    return perto(leitor.FTotalVNF(), nota);
}

QString TDmImpNfe::FCFOPsEntrada(TClassNFeImportaXML &leitor)
{
    QStringList cfops;
    for (int i = 0; i < leitor.FDetCount(); ++i) {
        const QString cfop = leitor.FDetCFOP(i).trimmed();
        if (cfop.isEmpty() || !cfop.at(0).isDigit())
            continue;
        const QString entrada = QString::number(cfop.at(0).digitValue() - 4) + cfop.mid(1, 3);
        if (!cfops.contains(entrada))
            cfops << entrada;
    }
    return cfops.join(QLatin1Char('/'));
}

void TDmImpNfe::PGravaNfeImportada(const QString &codEmpresa, const QString &codFornec,
                                   OperacaoNfeImportada operacao, const QByteArray &xml,
                                   const QString &numeroNf)
{
    shell::exigeTransacao(m_conexao, QStringLiteral("PGravaNfeImportada"));
    const QString e = codEmpresa.left(2), f = codFornec.left(6), n = numeroNf.left(7);
    if (operacao == OperacaoNfeImportada::Exclusao) {
        m_conexao.executar(
            QStringLiteral(
                "DELETE FROM NFEIMPORTADAS WHERE CODEMPRESA = :E AND CODFORNEC = :F AND NUMERONF = :N"),
            {{QStringLiteral("E"), e}, {QStringLiteral("F"), f}, {QStringLiteral("N"), n}});
        return;
    }
    // The key makes a re-import of the same invoice replace the stored file, never add a second row.
    m_conexao.executar(
        QStringLiteral("UPDATE OR INSERT INTO NFEIMPORTADAS (CODEMPRESA, CODFORNEC, NUMERONF, "
                       "XMLIMPORTADO) VALUES (:E, :F, :N, :X) MATCHING (CODEMPRESA, CODFORNEC, "
                       "NUMERONF)"),
        {{QStringLiteral("E"), e},
         {QStringLiteral("F"), f},
         {QStringLiteral("N"), n},
         {QStringLiteral("X"), xml}});
}

void TDmImpNfe::PGravaNfeImportadaArquivo(const QString &codEmpresa, const QString &codFornec,
                                          const QString &arquivoXml, const QString &numeroNf)
{
    QFile f(arquivoXml);
    if (!f.open(QIODevice::ReadOnly))
        throw shell::ErroNegocio(
            QStringLiteral("Não foi possível ler o arquivo da NF-e: %1").arg(arquivoXml));
    PGravaNfeImportada(codEmpresa, codFornec, OperacaoNfeImportada::Inclusao, f.readAll(), numeroNf);
}

QString TDmImpNfe::PBuscaDadosProduto(const std::vector<ItemMapeado> &dados, const QString &produto,
                                      QChar tipo)
{
    for (const ItemMapeado &i : dados) {
        if (i.produto != produto)
            continue;
        if (tipo == QLatin1Char('P'))
            return i.produto;
        if (tipo == QLatin1Char('R'))
            return i.referencia;
        if (tipo == QLatin1Char('T'))
            return i.tpFisc;
        return {};
    }
    return {};
}

} // namespace compras
