#include "purchases/importanfe/ParcelasImportacao.h"

#include "purchases/entrada/LeituraEntrada.h"
#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"

namespace compras {

shell::Recusa FRecusaBaseParcelas(db::Conexao &conexao)
{
    if (shell::FExisteCampo(conexao, QStringLiteral("PARAPAG"),
                            QStringLiteral("PERMITEPARCELASPAGARDATASIGUAIS")))
        return {};
    return shell::Recusa::de(
        QString::fromUtf8("Antes de continuar favor atualizar base de dados, para criar os "
                          "campos necessários."),
        {});
}

int PCarregaParcelasNFEntrC(db::Conexao &conexao, const QString &codEmpresa, const QString &codFornec,
                            const QString &numeroNf, std::array<ParcelaEntrada, 12> &parcelas)
{
    for (const ParcelaEntrada &p : parcelas)
        if (p.valor > Decimal(0) || !QString(p.vencimento).remove(u'/').trimmed().isEmpty())
            return 0;
    if (codFornec.trimmed().isEmpty() || numeroNf.trimmed().isEmpty())
        return 0;
    const db::Resultado r = FMontaSqlNfEntrC(conexao, shell::FZeroEsquerda(codEmpresa, 2),
                                             shell::FZeroEsquerda(codFornec, 6), numeroNf.trimmed());
    if (r.vazio())
        return 0;
    const db::Linha &l = r.primeira();
    int n = 0;
    for (; n < static_cast<int>(parcelas.size()); ++n) {
        const QString k = QStringLiteral("%1").arg(n + 1, 2, 10, QLatin1Char('0'));
        const Decimal valor = l.decimal(QStringLiteral("VLRPARC") + k);
        if (!(valor > Decimal(0)))
            break;
        ParcelaEntrada &p = parcelas[static_cast<std::size_t>(n)];
        p.valor = valor;
        p.vencimento = l.data(QStringLiteral("VENCPARC") + k).toString(QStringLiteral("dd/MM/yyyy"));
        p.doctoFornec = l.texto(QStringLiteral("DOCTOFORNEC") + k).trimmed();
    }
    return n;
}

shell::Recusa FValidaPrazo(QString &codPrazo, const std::vector<ItemListaEntrada> &prazos)
{
    if (codPrazo.trimmed().isEmpty()) {
        codPrazo.clear();
        return {};
    }
    codPrazo = shell::FZeroEsquerda(codPrazo.trimmed(), 3);
    for (const ItemListaEntrada &p : prazos)
        if (p.codigo.trimmed() == codPrazo)
            return {};
    codPrazo.clear();
    shell::Recusa r =
        shell::Recusa::de(QString::fromUtf8("Prazo não encontrado."), QStringLiteral("CodPrazo"));
    r.limpaCampo = true;
    return r;
}

} // namespace compras
