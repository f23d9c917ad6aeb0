#include "pdv/ImportaReserva.h"

#include "clients/AcessoCliente.h"
#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>

namespace pdv {

namespace {

// One condition line: its connector (the first one's, then the others') and the bound comparison.
void condicao(ConsultaMontada &c, const QString &valor, const char *coluna, const char *parametro,
              const char *primeiro, const char *conector)
{
    if (valor.trimmed().isEmpty())
        return;
    c.linhas << QString::fromLatin1(c.linhas.size() == 1 ? primeiro : conector) +
                    QStringLiteral("(%1 = :%2)").arg(QLatin1String(coluna), QLatin1String(parametro));
    c.parametros.push_back({QString::fromLatin1(parametro), valor.trimmed()});
}

QString filial2(const QString &filial)
{
    return shell::FZeroEsquerda(filial.trimmed(), 2);
}

} // namespace

ConsultaMontada FMontaSqlReservaC(const QString &codEmpresa, const QString &codReserva,
                                  const QString &codPedido, const QString &codOrc)
{
    ConsultaMontada c;
    c.linhas << QStringLiteral("SELECT * FROM RESERVASC");
    condicao(c, codEmpresa, "CODEMPRESA", "PCODEMPRESA", "WHERE", "AND");
    condicao(c, codReserva, "CODRESERVA", "PCODRESERVA", "WHERE", "AND");
    condicao(c, codPedido, "CODPEDIDO", "PCODPEDIDO", "WHERE", "AND");
    condicao(c, codOrc, "CODORC", "PCODORC", "WHERE", "AND");
    return c;
}

ConsultaMontada FMontaSqlReservaI(const QString &codReserva, const QString &codProd, const QString &codGrade)
{
    ConsultaMontada c;
    c.linhas << QStringLiteral("SELECT * FROM RESERVASI");
    condicao(c, codReserva, "CODRESERVA", "PCODRESERVA", "WHERE ", "And ");
    condicao(c, codProd, "CODPROD", "PCODPROD", "WHERE ", "And ");
    condicao(c, codGrade, "CODGRADE", "PCODGRADE", "WHERE ", "And ");
    return c;
}

Decimal FQuantidadeReservada(db::Conexao &conexao, const QString &filial, const QString &codOrc,
                             const QString &codProd, const QString &codGrade)
{
    if (codOrc.trimmed().isEmpty())
        return {};
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT FIRST 1 COALESCE(RESERVASI.QUANTIDADE, 0) AS QUANTIDADE FROM RESERVASI INNER JOIN "
            "RESERVASC ON (RESERVASC.CODRESERVA = RESERVASI.CODRESERVA AND RESERVASC.CODORC = :CODORC "
            "AND RESERVASC.CODEMPRESA = :CODEMPRESA) WHERE RESERVASI.CODPROD = :CODPROD AND "
            "RESERVASI.CODGRADE = :CODGRADE"),
        {{QStringLiteral("CODORC"), codOrc.trimmed()},
         {QStringLiteral("CODEMPRESA"), filial2(filial)},
         {QStringLiteral("CODPROD"), codProd},
         {QStringLiteral("CODGRADE"), codGrade}});
    return r.vazio() ? Decimal() : r.primeira().decimal(u"QUANTIDADE");
}

shell::Recusa FRecusaUsoReserva(db::Conexao &conexao)
{
    if (!shell::FExisteCampo(conexao, QStringLiteral("PARAFAT"), QStringLiteral("USARESERVA")))
        return shell::Recusa::de(QStringLiteral(
            "O Parâmetro para configurar o uso desta importação não foi criado,\rclique no botao "
            "Configurar, para atualizá-lo."));
    if (shell::FValorParametro(conexao, QStringLiteral("PARAFAT"), QStringLiteral("USARESERVA"))
            .trimmed()
            .toUpper() == u"N")
        return shell::Recusa::de(
            QStringLiteral("O Parâmetro USAR RESERVA está configurado para não usar esta opção. "
                           "E necessário configurá-la."));
    return {};
}

QString FCodigoReservaDigitado(const QString &texto)
{
    return shell::FSomenteNumeros(texto).left(kTamanhoCodigoReserva);
}

namespace {

// The codes are kept as the hand-off holds them, eight digits; a shorter typed code means the same one.
QString codigoCompleto(const QString &codigo)
{
    const QString c = codigo.trimmed();
    return c.isEmpty() ? c : c.rightJustified(kTamanhoCodigoReserva, u'0');
}

ReservaListada listada(const db::Linha &l, const QString &nomeCliente)
{
    return {l.texto(u"CODRESERVA").trimmed(), nomeCliente, l.texto(u"CODORC").trimmed(),
            l.data(u"DATARESERVA")};
}

} // namespace

VerificacaoReserva FVerificaCodigoReserva(db::Conexao &conexao, const QString &filial, const QString &codigo)
{
    VerificacaoReserva v;
    const QString cod = codigoCompleto(codigo);
    if (cod.isEmpty())
        return v;
    // A reservation whose client is not registered is not found either.
    const db::Resultado r = FMontaSqlReservaC(filial2(filial), cod, {}, {}).roda(conexao);
    const std::optional<clientes::DadosCliente> cliente =
        r.vazio() ? std::nullopt : clientes::leCliente(conexao, r.primeira().texto(u"CODCLIENTE").trimmed());
    if (!cliente) {
        static_cast<shell::Recusa &>(v) =
            shell::Recusa::de(QStringLiteral("Reserva não localizada!"), QStringLiteral("CodReserva"),
                              shell::TipoMensagem::Aviso);
        v.titulo = QStringLiteral("Registro não encontrado");
        v.limpaCampo = true;
        return v;
    }
    v.reserva = listada(r.primeira(), cliente->nome.trimmed());
    const ConsultaMontada itens = FMontaSqlReservaI(cod);
    for (const db::Linha &i : itens.roda(conexao))
        if (i.texto(u"BAIXADO").trimmed().toUpper() == u"S") {
            static_cast<shell::Recusa &>(v) = shell::Recusa::de(
                kMsgReservaJaImportada, QStringLiteral("CodReserva"), shell::TipoMensagem::Aviso);
            v.titulo = QStringLiteral("Importação não permitida");
            break;
        }
    return v;
}

VerificacaoReserva FVerificaOkReserva(db::Conexao &conexao, const QString &filial, const QString &codigo)
{
    VerificacaoReserva v;
    const QString cod = codigoCompleto(codigo);
    if (cod.isEmpty()) {
        static_cast<shell::Recusa &>(v) =
            shell::Recusa::de(QStringLiteral("Código da reserva não pode ficar em branco."),
                              QStringLiteral("CodReserva"), shell::TipoMensagem::Aviso);
        return v;
    }
    // A quote's reservation goes into a sale only with its quote: refused before anything else.
    const db::Resultado orc = FMontaSqlReservaC(filial2(filial), cod, {}, {}).roda(conexao);
    if (!orc.vazio() && !orc.primeira().texto(u"CODORC").trimmed().isEmpty()) {
        static_cast<shell::Recusa &>(v) = shell::Recusa::de(
            QStringLiteral("Esta reserva foi gerada pelo orçamento: ") +
                orc.primeira().texto(u"CODORC").trimmed() + QStringLiteral("\r") +
                QStringLiteral("Só é possivel utiliza-la a partir da importação de seu orçamento."),
            QStringLiteral("CodReserva"), shell::TipoMensagem::Aviso);
        return v;
    }
    return FVerificaCodigoReserva(conexao, filial, cod);
}

std::vector<ReservaListada> FReservasParaImportar(db::Conexao &conexao, const QString &filial)
{
    std::vector<ReservaListada> r;
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral("SELECT C.CODRESERVA, C.DATARESERVA, C.CODORC, C.CODCLIENTE FROM RESERVASC C "
                            "WHERE C.CODEMPRESA = "
                            ":CODEMPRESA AND COALESCE(TRIM(C.CODORC), '') = '' AND EXISTS (SELECT 1 FROM "
                            "RESERVASI I WHERE "
                            "I.CODRESERVA = C.CODRESERVA) AND NOT EXISTS (SELECT 1 FROM RESERVASI I WHERE "
                            "I.CODRESERVA = "
                            "C.CODRESERVA AND I.BAIXADO = :S)"),
             {{QStringLiteral("CODEMPRESA"), filial2(filial)}, {QStringLiteral("S"), QStringLiteral("S")}}))
        if (const std::optional<clientes::DadosCliente> c =
                clientes::leCliente(conexao, l.texto(u"CODCLIENTE").trimmed()))
            r.push_back(listada(l, c->nome.trimmed()));
    std::sort(r.begin(), r.end(), [](const ReservaListada &a, const ReservaListada &b) {
        return a.nomeCliente != b.nomeCliente ? a.nomeCliente < b.nomeCliente : a.codReserva < b.codReserva;
    });
    return r;
}

QStringList FReservasAbertasCliente(db::Conexao &conexao, const QString &codCliente)
{
    QStringList codigos;
    if (codCliente.trimmed().isEmpty())
        return codigos;
    // The open value is bound: written into the text between double quotes it named a column.
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral("SELECT RESERVASC.CODRESERVA FROM RESERVASC INNER JOIN RESERVASI ON "
                            "RESERVASI.CODRESERVA = RESERVASC.CODRESERVA WHERE (RESERVASI.BAIXADO = :N OR "
                            "RESERVASI.BAIXADO IS NULL) AND RESERVASC.CODCLIENTE = :PCODCLIENTE GROUP BY "
                            "RESERVASC.CODRESERVA"),
             {{QStringLiteral("N"), QStringLiteral("N")},
              {QStringLiteral("PCODCLIENTE"), codCliente.trimmed()}}))
        codigos << l.texto(u"CODRESERVA").trimmed();
    return codigos;
}

QString FTextoReservasCliente(const QString &codCliente, const QString &nomeCliente,
                              const QStringList &codigos)
{
    QString t = QStringLiteral("O Cliente \"") + codCliente + QStringLiteral(" - ") + nomeCliente +
                QStringLiteral("\" possui a(s) seguinte(s) reserva(s)") + u'\r' +
                QStringLiteral("cadastrada(s):") + u'\r';
    for (qsizetype i = 0; i < codigos.size(); ++i) {
        t += u' ' + codigos[i] + QStringLiteral(";   ");
        if (i % 8 == 7 || i == codigos.size() - 1)
            t += u'\r';
    }
    return t;
}

ResultadoItemReserva FCarregaItemReserva(std::vector<ItemPedido> &itens, const LinhaReservaI &reservado,
                                         IConsultaProdutos &consulta, ContextoCodigo contexto,
                                         const CargaItemReserva &carga)
{
    ResultadoItemReserva r;
    if (itens.empty() || !itens.back().codProd.trimmed().isEmpty())
        itens.emplace_back();
    ItemPedido &item = itens.back();
    item = ItemPedido();
    item.codProd = reservado.codProd;
    // The price cell holds the reservation's before the code's Enter, which keeps it.
    item.precoUnit = reservado.preco;
    contexto.precoReserva = reservado.preco;
    contexto.enter = true;
    const PassoCodigo codigo = FEnterCodigo(item, consulta, contexto, carga.permiteLoteNoPdv);
    r.avisos = codigo.resolucao.avisos;
    r.semEstoque = codigo.resolucao.semEstoque;
    if (codigo.passo.recusa.recusada()) {
        r.recusa = codigo.passo.recusa;
        return r;
    }
    const ProdutoPdv &produto = *codigo.resolucao.produto;
    item.precoUnit = codigo.resolucao.precoLinha;

    if (produto.grade > 0) {
        const QString grade = reservado.codGrade.trimmed().left(4).rightJustified(4, u'0');
        const QString descricao =
            carga.descricaoGrade ? carga.descricaoGrade(produto.codProd, grade) : QString();
        if (descricao.trimmed().isEmpty()) {
            item.codGrade.clear();
            item.textoGrade.clear();
            r.recusa = shell::Recusa::de(QStringLiteral("Grade não cadastrada para este produto."),
                                         QStringLiteral("GridPDV"));
            return r;
        }
        item.codGrade = grade;
        item.textoGrade = grade + QStringLiteral(" | ") + descricao;
    } else {
        item.codGrade = QStringLiteral("0000");
        item.textoGrade = kTextoGradePadrao;
    }

    RegrasLinha regras;
    if (carga.regras)
        regras = carga.regras(produto);
    else
        regras.multiplo = produto.multiplo;
    const PassoGrade qtd =
        FEnterQuantidade(item, reservado.quantidade.texto(regras.decimaisQuantidade, u','), regras);
    if (qtd.recusa.recusada()) {
        r.recusa = qtd.recusa;
        return r;
    }
    if (regras.podeAlterarPreco) {
        const PassoGrade preco = FEnterPreco(item, item.precoUnit.texto(regras.decimaisPreco, u','), regras);
        if (preco.recusa.recusada()) {
            r.recusa = preco.recusa;
            return r;
        }
    }
    r.aceito = true;
    return r;
}

} // namespace pdv
