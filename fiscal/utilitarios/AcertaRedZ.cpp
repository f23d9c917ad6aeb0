#include "fiscal/utilitarios/AcertaRedZ.h"

#include "shell/db/UnidadeTrabalho.h"
#include "shell/financeiro/Auditoria.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"

namespace fiscal {

namespace {

shell::Recusa informa(const QString &texto)
{
    return shell::Recusa::de(texto, {}, shell::TipoMensagem::Informacao).limpando();
}

// A number cell: blank, too long, zero-filled, digits only.
CelulaAcerto numero(const QString &texto, int largura, const QString &branco, const QString &longo,
                    const QString &invalido)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return {{}, informa(branco)};
    if (t.size() > largura)
        return {{}, informa(longo)};
    const QString n = shell::FZeroEsquerda(t, largura);
    if (!shell::FSoDigitos(n))
        return {{}, informa(invalido)};
    return {n};
}

const QString kCupomInicialEmBranco = QStringLiteral("O Nº do Cupom Inicial não pode ficar em braco!");
const QString kCupomInvalido = QStringLiteral("Nº do Cupom inválido!");

bool normalizada(const LinhaAcerto &l)
{
    return l.pdv.size() == 4 && shell::FSoDigitos(l.pdv) && l.cupomInicial.size() == 6 &&
           shell::FSoDigitos(l.cupomInicial) && l.cupomFinal.size() == 6 && shell::FSoDigitos(l.cupomFinal) &&
           l.cupomInicial <= l.cupomFinal && shell::FDataGravavel(l.data);
}

} // namespace

CelulaAcerto FFormataCelulaAcerto(ColunaAcerto coluna, const QString &texto, const QString &cupomInicial,
                                  const QDate &hoje, int anoBase)
{
    switch (coluna) {
    case ColunaAcerto::Pdv:
        return numero(texto, 4, QStringLiteral("O Nº do PDV não pode ficar em braco!"),
                      QStringLiteral("O Nº do PDV não pode ter mais que quatro dígitos!"),
                      QStringLiteral("Nº do Pdv inválido!"));
    case ColunaAcerto::CupomInicial:
        return numero(texto, 6, kCupomInicialEmBranco,
                      QStringLiteral("O Nº do Cupom Inicial não pode ter mais que seis dígitos!"),
                      kCupomInvalido);
    case ColunaAcerto::CupomFinal: {
        if (cupomInicial.trimmed().isEmpty())
            return {{}, informa(kCupomInicialEmBranco)};
        CelulaAcerto c =
            numero(texto, 6, QStringLiteral("O Nº do Cupom final não pode ficar em braco!"),
                   QStringLiteral("O Nº do Cupom final não pode ter mais que seis dígitos!"), kCupomInvalido);
        if (c.recusa.aceita() && c.texto < shell::FZeroEsquerda(cupomInicial, 6))
            return {{},
                    informa(QStringLiteral("O Nº do Cupom final não pode ser menor que o Cupom Inicial!"))};
        return c;
    }
    case ColunaAcerto::Data: {
        QString t = texto.trimmed();
        if (t.isEmpty())
            return {{}, informa(QStringLiteral("A data do movimento não pode ficar em branco!"))};
        if ((t.size() == 6 || t.size() == 8) && shell::FSoDigitos(t))
            t = t.left(2) + QLatin1Char('/') + t.mid(2, 2) + QLatin1Char('/') + t.mid(4);
        CelulaAcerto c;
        try {
            c.texto = shell::FCompletaData(t, hoje, anoBase, c.recusa.avisos);
            const QDate d = shell::textoParaDataGravada(c.texto);
            c.texto = d.toString(QStringLiteral("dd/MM/yyyy"));
        } catch (const std::exception &) {
            shell::Recusa r = informa(QStringLiteral("Data inválida!"));
            r.avisos = c.recusa.avisos;
            return {{}, r};
        }
        return c;
    }
    }
    return {texto.trimmed()};
}

shell::Recusa FConfereNivelAcerto(const QString &nivel)
{
    if (nivel == QLatin1String("2") || nivel == QLatin1String("3"))
        return {};
    return shell::Recusa::de(QStringLiteral("Seu nível de acesso não permite acertar as datas dos cupons."));
}

ResultadoAcerto PAplicaAcertos(db::Conexao &conexao, const shell::Sessao &sessao,
                               const std::vector<LinhaAcerto> &linhas, const std::function<void()> &passo)
{
    for (const LinhaAcerto &l : linhas) {
        if (!normalizada(l)) {
            throw shell::ErroNegocio(QStringLiteral("Linha inválida: PDV ") + l.pdv +
                                     QStringLiteral(", cupons ") + l.cupomInicial + QStringLiteral(" a ") +
                                     l.cupomFinal + QLatin1Char('.'));
        }
    }
    ResultadoAcerto total;
    shell::PExecutaUnidade(conexao, [&] {
        total = {};
        for (const LinhaAcerto &l : linhas) {
            if (passo)
                passo();
            total.cupons += conexao.executar(
                QStringLiteral("UPDATE ENCERRA SET DT_MOVIMENTO = :PDATA WHERE CODEMPRESA = :PCODEMPRESA AND "
                               "PDV = :PPDV AND CUPOM BETWEEN :PCUPOMINI AND :PCUPOMFIN"),
                {{QStringLiteral("PDATA"), l.data},
                 {QStringLiteral("PCODEMPRESA"), sessao.CodEmpresaAtual},
                 {QStringLiteral("PPDV"), l.pdv},
                 {QStringLiteral("PCUPOMINI"), l.cupomInicial},
                 {QStringLiteral("PCUPOMFIN"), l.cupomFinal}});
            // The counter's order of a coupon: the printer's two digits and the coupon.
            const QString maquina = l.pdv.mid(2, 2);
            total.pedidos += conexao.executar(
                QStringLiteral("UPDATE PEDIDOC SET DATAPEDIDO = :PDATA WHERE CODEMPRESA = :PCODEMPRESA AND "
                               "TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO BETWEEN :PCODPEDINI AND :PCODPEDFIN"),
                {{QStringLiteral("PDATA"), l.data},
                 {QStringLiteral("PCODEMPRESA"), sessao.CodEmpresaAtual},
                 {QStringLiteral("PTIPOPEDIDO"), QStringLiteral("56")},
                 {QStringLiteral("PCODPEDINI"), maquina + l.cupomInicial},
                 {QStringLiteral("PCODPEDFIN"), maquina + l.cupomFinal}});
            shell::PGravaMovLog(
                conexao, sessao, QStringLiteral("ENCERRA"),
                QStringLiteral("PDV ") + l.pdv + QStringLiteral(" CUPONS ") + l.cupomInicial +
                    QStringLiteral(" A ") + l.cupomFinal,
                QStringLiteral("A"),
                QStringLiteral("Acerto pela redução Z: DT_MOVIMENTO e DATAPEDIDO (tipo 56) ") +
                    l.data.toString(QStringLiteral("dd/MM/yyyy")));
        }
    });
    return total;
}

} // namespace fiscal
