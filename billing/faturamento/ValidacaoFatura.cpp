#include "billing/faturamento/ValidacaoFatura.h"

#include "billing/faturamento/TotaisNota.h"
#include "clients/AcessoCliente.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/ValidaDocumentos.h"
#include "shell/texto/Validacao.h"

namespace faturamento {

namespace {

const QString kDataEmBranco = QStringLiteral("  /  /    ");

bool emBranco(const QString &t, const char *separador)
{
    QString s = t;
    s.remove(QLatin1Char(*separador)).remove(QLatin1Char('_'));
    return s.trimmed().isEmpty();
}

ResultadoCampoFatura validaDataMovimento(const CampoDataHora &c, const QDate &dataMov, const QDate &hoje,
                                         int anoBase, const QString &campo, const QString &msgAnterior)
{
    ResultadoCampoFatura r{c.texto, {}};
    if (!c.habilitado)
        return r;
    if (emBranco(c.texto, "/")) {
        // A blank date is accepted unless the field was left with Enter: then it takes the movement date.
        if (c.comEnter)
            r.texto = dataMov.toString(QStringLiteral("dd/MM/yyyy"));
        return r;
    }
    std::vector<shell::Aviso> avisos;
    QString completa;
    try {
        completa = shell::FCompletaData(c.texto, hoje, anoBase, avisos);
    } catch (const shell::ErroConversao &) {
        completa.clear();
    }
    const QDate d = QDate::fromString(completa, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) {
        r.texto = kDataEmBranco;
        r.recusa = shell::Recusa::de(shell::kMsgDataInvalidaExclamacao, campo);
        r.recusa.avisos = avisos;
        return r;
    }
    r.texto = completa;
    if (d < dataMov) {
        r.texto = kDataEmBranco;
        r.recusa = shell::Recusa::de(msgAnterior, campo, shell::TipoMensagem::Informacao).limpando();
    }
    r.recusa.avisos = avisos;
    return r;
}

ResultadoCampoFatura validaHora(const CampoDataHora &c, const QTime &agora, const QString &campo)
{
    ResultadoCampoFatura r{c.texto, {}};
    if (!c.habilitado) {
        r.texto.clear();
        return r;
    }
    if (emBranco(c.texto, ":")) {
        if (c.comEnter)
            r.texto = agora.toString(QStringLiteral("HH:mm"));
        return r;
    }
    QString t = c.texto;
    t.replace(QLatin1Char('_'), QLatin1Char(' '));
    const QStringList partes = t.split(QLatin1Char(':'));
    bool okH = false, okM = false;
    const int h = partes.size() == 2 ? partes[0].trimmed().toInt(&okH) : -1;
    const int m = partes.size() == 2 ? partes[1].trimmed().toInt(&okM) : -1;
    if (!okH || !okM || !QTime::isValid(h, m, 0)) {
        r.recusa = shell::Recusa::de(QStringLiteral("Hora inválida!"), campo);
        return r;
    }
    r.texto = QTime(h, m).toString(QStringLiteral("HH:mm"));
    return r;
}

bool stSemCorrespondenteNFe(const QString &cst, const QString &codRegTribut)
{
    static const QStringList codigos = {QStringLiteral("00"), QStringLiteral("20"), QStringLiteral("40"),
                                        QStringLiteral("41"), QStringLiteral("50"), QStringLiteral("51")};
    const QString s = cst.mid(1, 2);
    if (!codigos.contains(s))
        return false;
    return !(s == QLatin1String("41") && codRegTribut.trimmed() == QLatin1String("1"));
}

} // namespace

shell::Recusa FProdutosSTIncompativeisNFe(const std::vector<ItemStNFe> &itens, bool emiteNFe,
                                          const QString &codRegTribut)
{
    if (!emiteNFe)
        return {};
    for (const ItemStNFe &i : itens) {
        if (i.codTribut.trimmed().isEmpty() || !stSemCorrespondenteNFe(i.codTribut, codRegTribut))
            continue;
        if (!i.baseSubsTrib.zero() || !i.valorSubsTrib.zero())
            return shell::Recusa::de(
                QStringLiteral("Alguns produtos não poderão ser inclusos, porque a nota fiscal eletrônica "
                               "não\rtem referência da substituição tributária com o código da situação "
                               "tributária.\rPara os códigos de situação tributária 00, 20, 40, 41, 50 e "
                               "51, a NF-e não possui\rcorrespondente para substituição tributária."));
    }
    return {};
}

std::optional<DocumentosCliente> FDocumentosCliente(db::Conexao &conexao, const QString &codCliente)
{
    const db::Resultado r = clientes::registroCliente(conexao, codCliente);
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return DocumentosCliente{codCliente, l.texto(u"CGCCPF"), l.texto(u"PESSOA_FJ"), l.texto(u"ESTADO"),
                             l.texto(u"INSCEST")};
}

std::vector<ItemStNFe> FItensStNFe(const ContextoSt &contexto, const std::vector<QString> &codTributs)
{
    std::vector<ItemStNFe> r;
    for (std::size_t i = 0; i < contexto.itens.size(); ++i) {
        StNota st;
        const ResultadoStItem s = PCalculaSubsTribItem(contexto.itens[i], contexto, st);
        r.push_back({i < codTributs.size() ? codTributs[i] : QString(), s.baseItem, s.valorItem});
    }
    return r;
}

bool FClienteAvulsoNF(bool geraNFClienteAv, const QString &clienteAv, const QString &codCliente)
{
    return geraNFClienteAv && !clienteAv.trimmed().isEmpty() && clienteAv.trimmed() == codCliente.trimmed();
}

shell::Recusa FCnpjCpfInvalido(const DocumentosCliente &c, bool imprimir, bool clienteAvulso)
{
    if (!imprimir || clienteAvulso || c.estado.trimmed().toUpper() == QLatin1String("EX"))
        return {};
    const QString tipo =
        c.pessoaFJ.trimmed().toUpper() == QLatin1String("F") ? QStringLiteral("F") : QStringLiteral("J");
    if (shell::FValidaCpfCnpj(c.cgcCpf, tipo))
        return {};
    const QString texto =
        tipo == QLatin1String("F")
            ? QStringLiteral(
                  "ATENÇÃO!!!\r\rNão será possível emitir uma NF para esse cliente, pois, o CPF do mesmo "
                  "não é válido.")
            : QStringLiteral(
                  "ATENÇÃO!!!\r\rNão será possível emitir uma NF para esse cliente, pois, o CNPJ do mesmo "
                  "não é válido.");
    return shell::Recusa::de(QString(47, QLatin1Char(' ')) + texto, {}, shell::TipoMensagem::Informacao);
}

shell::Recusa FInscricaoEstadualInvalida(const DocumentosCliente &c, bool imprimir, bool clienteAvulso)
{
    if (!imprimir || clienteAvulso || c.pessoaFJ.trimmed().toUpper() == QLatin1String("F"))
        return {};
    const QString ie = c.inscEst.trimmed().toUpper();
    if (ie == QLatin1String("ISENTO") || ie == QLatin1String("NAO INSCRITO") || ie == u"NÃO INSCRITO")
        return {};
    if (shell::FValidaInscricaoEstadual(c.inscEst, c.estado.trimmed().toUpper()))
        return {};
    return shell::Recusa::de(QStringLiteral("Não será possível emitir uma NF para esse cliente, \rpois a "
                                            "INSCRIÇÃO ESTADUAL do mesmo não é válida."));
}

ResultadoCampoFatura DataEntregaExit2(const CampoDataHora &c, const QDate &dataMov, const QDate &hoje,
                                      int anoBase)
{
    return validaDataMovimento(c, dataMov, hoje, anoBase, QStringLiteral("DataEntrega"),
                               QStringLiteral("Data de entrega não pode ser menor que a data de movimento."));
}

ResultadoCampoFatura FValidaDataSaida(const CampoDataHora &c, const QDate &dataMov, const QDate &hoje,
                                      int anoBase)
{
    return validaDataMovimento(c, dataMov, hoje, anoBase, QStringLiteral("DataSaida"),
                               QStringLiteral("Data de saída não pode ser menor que a data de movimento!"));
}

ResultadoCampoFatura FValidaHoraEntrega(const CampoDataHora &c, const QTime &agora)
{
    return validaHora(c, agora, QStringLiteral("HoraEntrega"));
}

ResultadoCampoFatura FValidaHoraSaida(const CampoDataHora &c, const QTime &agora)
{
    return validaHora(c, agora, QStringLiteral("HoraSaida"));
}

ResultadoCampoFatura FValidaCampoLivre9(const CampoDataHora &c, const QDate &hoje, int anoBase)
{
    ResultadoCampoFatura r{c.texto, {}};
    if (!c.habilitado || emBranco(c.texto, "/"))
        return r;
    std::vector<shell::Aviso> avisos;
    QString completa;
    try {
        completa = shell::FCompletaData(c.texto, hoje, anoBase, avisos);
    } catch (const shell::ErroConversao &) {
        completa.clear();
    }
    if (!QDate::fromString(completa, QStringLiteral("dd/MM/yyyy")).isValid()) {
        r.recusa = shell::Recusa::de(shell::kMsgDataInvalidaExclamacao, QStringLiteral("ECampoLivre9"))
                       .naPagina(QStringLiteral("Campos Livres"));
        r.recusa.avisos = avisos;
        return r;
    }
    r.texto = completa;
    r.recusa.avisos = avisos;
    return r;
}

shell::Recusa FValoresNaoNegativos(const ValoresNaoNegativos &v)
{
    const struct
    {
        const ValorCampoFatura &c;
        const char *campo;
        QString nome;
    } campos[] = {
        {v.frete, "Frete", kNomeFrete},
        {v.vlrConvenio, "VlrConvenio", kNomeConvenio},
        {v.vlrDinheiro, "VlrDinheiro", kNomeDinheiro},
        {v.vlrCheque, "VlrCheque", kNomeCheque},
        {v.outrasDespesas, "OutrasDespesas", kNomeOutrasDespesas},
        {v.seguro, "Seguro", kNomeSeguro},
        {v.icmsSubsTrib, "IcmsSubsTrib", kNomeIcmsSubsTrib},
    };
    for (const auto &c : campos)
        if (shell::Recusa r =
                FValidaValorNaoNegativo(c.c.valor, c.c.habilitado, QString::fromLatin1(c.campo), c.nome))
            return r;
    return {};
}

shell::Recusa FConfereSomaCheques(const SomaCheques &s)
{
    const Decimal cheque = shell::FArredonda(2, s.vlrCheque);
    if (!s.habilitado || !s.paginaChequesVisivel || !(cheque > Decimal()))
        return {};
    Decimal soma;
    for (const Decimal &c : s.cheques)
        soma += shell::FArredonda(2, c);
    if (cheque == soma)
        return {};
    return shell::Recusa::de(
        QStringLiteral("O somatório dos cheques informados difere do valor informado no campo cheque."),
        QStringLiteral("VlrCheque"));
}

shell::Recusa FValidaValoresServico(const std::vector<Decimal> &precosItens, const Decimal &valorNota,
                                    bool emiteNFSe, const QString &tpOperacao)
{
    if (!emiteNFSe || tpOperacao.trimmed() != QLatin1String("1"))
        return {};
    for (const Decimal &p : precosItens)
        if (p.zero())
            return shell::Recusa::de(QStringLiteral("O pedido possui item(ns) valor zerado."));
    if (valorNota.zero())
        return shell::Recusa::de(QStringLiteral("O pedido está com valor zerado."));
    return {};
}

ResultadoNotaComplemento FValidaNotaComplemento(db::Conexao &conexao, const QString &codEmpresa,
                                                const QString &serie, const QString &numero)
{
    ResultadoNotaComplemento r;
    if (numero.trimmed().isEmpty())
        return r;
    r.numero = shell::FZeroEsquerda(numero.trimmed(), 8);
    const db::ListaParametros chave = {{QStringLiteral("PCODEMPRESA"), codEmpresa},
                                       {QStringLiteral("PNUMNF"), r.numero},
                                       {QStringLiteral("PSERIE"), serie}};
    const QString campo = QStringLiteral("NotaComplemento");
    if (conexao
            .consultar(QStringLiteral("SELECT FIRST 1 NUMNF FROM NFSAIDI WHERE CODEMPRESA = :PCODEMPRESA AND "
                                      "NUMNF = :PNUMNF AND SERIE = :PSERIE"),
                       chave)
            .vazio()) {
        r.recusa =
            shell::Recusa::de(QStringLiteral("Nota Fiscal não possui itens. Verifique se a nota fiscal "
                                             "original informada não é uma nota complementar."),
                              QStringLiteral("ValorIcm"));
        return r;
    }
    const db::Resultado c = conexao.consultar(
        QStringLiteral("SELECT CODCLIENTE, CANCELADO FROM NFSAIDC WHERE CODEMPRESA = :PCODEMPRESA AND "
                       "NUMNF = :PNUMNF AND SERIE = :PSERIE"),
        chave);
    if (c.vazio() || c.primeira().texto(u"CODCLIENTE").trimmed().isEmpty()) {
        r.recusa = shell::Recusa::de(
            QStringLiteral("Número da nota fiscal original não cadastrada no sistema."), campo);
        return r;
    }
    if (c.primeira().texto(u"CANCELADO").trimmed().toUpper() == QLatin1String("S")) {
        r.recusa = shell::Recusa::de(QStringLiteral("A nota fiscal já foi cancelada."), campo).limpando();
        return r;
    }
    const db::Resultado e = conexao.consultar(
        QStringLiteral("SELECT CHAVEACESSO FROM COMPLNFE WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF "
                       "AND SERIE = :PSERIE"),
        chave);
    if (e.vazio() || e.primeira().texto(u"CHAVEACESSO").trimmed().isEmpty())
        r.recusa =
            shell::Recusa::de(QStringLiteral("A nota fiscal informada não é uma nota eletrônica."), campo)
                .limpando();
    return r;
}

shell::Recusa FPedidoSemNotaAtiva(db::Conexao &conexao, const QString &codEmpresa, const QString &codPedido,
                                  const QString &codCliente)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT FIRST 1 NUMNF FROM NFSAIDC WHERE CODEMPRESA = :PCODEMPRESA AND CODPEDIDO = "
                       ":PCODPEDIDO AND TIPOPEDIDO = '51' AND CODCLIENTE = :PCODCLIENTE AND "
                       "UPPER(COALESCE(CANCELADO, '')) <> 'S' ORDER BY NUMNF"),
        {{QStringLiteral("PCODEMPRESA"), codEmpresa},
         {QStringLiteral("PCODPEDIDO"), codPedido},
         {QStringLiteral("PCODCLIENTE"), codCliente}});
    if (r.vazio())
        return {};
    return shell::Recusa::de(
        QStringLiteral("O Pedido (") + codPedido + QStringLiteral(") já gerou a nota (") +
        r.primeira().texto(u"NUMNF") + QStringLiteral(").") + QStringLiteral("\r") +
        QStringLiteral("Não será possível emitir uma nova nota fiscal para esse pedido."));
}

} // namespace faturamento
