#include "pdv/CabecalhoPedido.h"

#include "clients/AcessoCliente.h"
#include "clients/Creditos.h"
#include "clients/MensagensClientes.h"
#include "orders/Pedidos.h"
#include "pdv/PrecosPdv.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/Transacoes.h"
#include "shell/inicio/Sondas.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"

namespace pdv {

namespace {

using shell::Recusa;
using shell::TipoMensagem;

QString texto(db::Conexao &c, const char *tabela, const char *coluna)
{
    return shell::FValorParametro(c, QLatin1String(tabela), QLatin1String(coluna)).trimmed();
}
Decimal valor(db::Conexao &c, const char *tabela, const char *coluna)
{
    return Decimal::deTexto(texto(c, tabela, coluna)).value_or(Decimal());
}
int inteiro(db::Conexao &c, const char *tabela, const char *coluna)
{
    return texto(c, tabela, coluna).toInt();
}

Recusa recusa(const QString &msg, const char *campo, bool limpa = true,
              TipoMensagem tipo = TipoMensagem::Aviso)
{
    Recusa r = Recusa::de(msg, QLatin1String(campo), tipo);
    r.limpaCampo = limpa;
    return r;
}

bool ehAdministrador(const QString &usuario)
{
    const QString u = usuario.trimmed().toUpper();
    return u == u"ADMIN" || u == u"MESTRE";
}

// The codes of a stored list: split at "/", ";", "," or blanks; a list written without separators
// is read in pieces of the code's width, so "001030" holds 001 and 030 and never "010".
QStringList codigosDaLista(const QString &lista, int largura)
{
    QStringList codigos;
    QString atual;
    const auto fecha = [&] {
        if (atual.isEmpty())
            return;
        if (atual.size() > largura && atual.size() % largura == 0)
            for (int i = 0; i < atual.size(); i += largura)
                codigos << atual.mid(i, largura);
        else
            codigos << atual;
        atual.clear();
    };
    for (const QChar ch : lista) {
        if (ch == u'/' || ch == u';' || ch == u',' || ch.isSpace())
            fecha();
        else
            atual += ch;
    }
    fecha();
    return codigos;
}

bool codigoNaLista(const QString &lista, const QString &codigo, int largura)
{
    const QString alvo = codigo.trimmed().toUpper();
    for (const QString &c : codigosDaLista(lista.toUpper(), largura))
        if (c == alvo)
            return true;
    return false;
}

QString campoUsuario(db::Conexao &c, const QString &usuario, const char *coluna)
{
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT %1 AS V FROM CADUSUA WHERE USUARIO = :U").arg(QLatin1String(coluna)),
        {{QStringLiteral("U"), usuario}});
    return r.vazio() ? QString() : r.primeira().texto(u"V").trimmed();
}

struct TipoVendaLinha
{
    QString codigo;
    int usarPreco = 0;
    bool usarPrecoNulo = true;
    QString vendaAVista;
    Decimal descPerc;
};
std::optional<TipoVendaLinha> leTipoVenda(db::Conexao &c, const QString &cod)
{
    const db::Resultado r = c.consultar(
        QStringLiteral(
            "SELECT CODTVENDA, USARPRECO, VENDAAVISTA, DESCPERC FROM TIPOVENDA WHERE CODTVENDA = :C"),
        {{QStringLiteral("C"), cod}});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return TipoVendaLinha{l.texto(u"CODTVENDA"), int(l.inteiro(u"USARPRECO")), l.nulo(u"USARPRECO"),
                          l.texto(u"VENDAAVISTA").trimmed(), l.decimal(u"DESCPERC")};
}

QString formatoCredito(const Decimal &v)
{
    return shell::formataMascara(QStringLiteral("###,###,##0.00"), v);
}

bool clienteReservado(const ParametrosCabecalho &p, const QString &cod)
{
    return cod == u"00000000" || cod == u"99999999" || (!p.clienteAv.isEmpty() && cod == p.clienteAv);
}

// FDescontoTipoVenda: the sale type's discount when its field is shown and filled.
Decimal descontoTipoVenda(db::Conexao &c, const CamposCabecalho &cab)
{
    if (!cab.tipoVenda.visivel || cab.tipoVenda.vazio())
        return {};
    const auto tv = leTipoVenda(c, shell::FZeroEsquerda(cab.tipoVenda.texto.trimmed(), 4));
    return tv ? tv->descPerc : Decimal();
}

} // namespace

QString FMensagemCampoCabecalho(const QString &campo, const QString &frase)
{
    return QStringLiteral("Atenção!\rO Campo \"") + campo +
           QStringLiteral("\" não pode ficar em branco. O pedido não poderá ser finalizado sem que todos os "
                          "campos do cabeçalho estejam corretamente preenchidos.\r") +
           frase;
}

ParametrosCabecalho FCarregaParametrosCabecalho(db::Conexao &c, const QString &codEmpresa)
{
    ParametrosCabecalho p;
    p.descVendaVista = valor(c, "PARAFAT", "DESCVENDAVISTA");
    p.descVendaPrazo = valor(c, "PARAFAT", "DESCVENDAPRAZO");
    p.vlrMaximoPdv = valor(c, "PARAFAT", "VLRMAXIMOPDV");
    p.altComis = shell::FParametroSim(c, "PARAFAT", "ALTCOMIS");
    p.alteraPrecoPdvN = texto(c, "PARAFAT", "ALTERAPRECOPDV").toUpper() == u"N";
    p.infTVenda = shell::FParametroSim(c, "PARAFAT", "INFTVENDA");
    p.infPraz = shell::FParametroSim(c, "PARAFAT", "INFPRAZ");
    p.pedirSegNumPdv = shell::FParametroSim(c, "PARAFAT", "PEDIRSEGNUMPDV");
    p.aceitarProdutosRepetidos = shell::FParametroSim(c, "PARAFAT", "ACEITARPRODUTOSREPETIDOS");
    p.infCodBarrasVend = shell::FParametroSim(c, "PARAFAT", "INFCODBARRASVEND");
    p.exibeInfCadCliente = shell::FParametroSim(c, "PARAFAT", "EXIBEINFCADCLIENTE");
    p.pedeVendInicioPdv = shell::FParametroSim(c, "PARAFAT", "PEDEVENDINICIOPDV");
    p.tpOpPad = texto(c, "PARAFAT", "TPOPPAD");
    p.clienteAv = texto(c, "PARAFAT", "CLIENTEAV");
    p.usuarioAltPreco =
        shell::FValorParametro(c, QStringLiteral("PARAFAT"), QStringLiteral("USUARIOALTPRECO"));

    p.carenciaDebitoPdv = inteiro(c, "PARATLM", "CARENCIADEBITOPDV");
    p.codOperProntaEntre = texto(c, "PARATLM", "CODOPERPRONTAENTRE");
    p.usuariosF11 = shell::FValorParametro(c, QStringLiteral("PARATLM"), QStringLiteral("USUARIOSF11"));
    p.usuariosF12 = shell::FValorParametro(c, QStringLiteral("PARATLM"), QStringLiteral("USUARIOSF12"));
    p.validaCabec = shell::FParametroSim(c, "PARATLM", "VALIDACABEC");
    p.gerarRecDataEntrega = shell::FParametroSim(c, "PARATLM", "GERARRECDATAENTREGA");
    p.gerarRecDataFatura = shell::FParametroSim(c, "PARATLM", "GERARRECDATAFATURA");
    p.travaPrazoEncerraPdv = shell::FParametroSim(c, "PARATLM", "TRAVAPRAZOENCERRAPDV");
    p.pedeSenhaSaidaPdv = shell::FParametroSim(c, "PARATLM", "PEDESENHASAIDAPDV");
    p.confirmaCancOrc = shell::FParametroSim(c, "PARATLM", "CONFIRMACANCORC");

    p.permitirVendaCliBloq = shell::FParametroSim(c, "PARAPDV", "PERMITIRVENDACLIBLOQ");
    p.filtrarVendedorEmp = shell::FParametroSim(c, "PARAPDV", "FILTRARVENDEDOREMP");
    p.bloqTpVendaCliente = shell::FParametroSim(c, "PARAPDV", "BLOQTPVENDACLIENTE");
    p.mostraProfissional = shell::FParametroSim(c, "PARAPDV", "MOSTRAPROFISSIONAL");
    p.verificaAtrasoTodasFiliais = shell::FParametroSim(c, "PARAPDV", "VERIFICAATRASOTODASFILIAIS");
    p.mostraObsCliente = shell::FParametroSim(c, "PARAPDV", "MOSTRAOBSCLIENTE");
    p.diasSegurancaBloqCheque = inteiro(c, "PARAPDV", "DIASSEGURANCABLOQCHEQUE");

    p.tipoVendaPosPg = texto(c, "PARACAD", "TIPOVENDAPOSPG");

    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT COMISSAO1, COMISSAO2, COMISSAO3, TIPOSENHAAOCANCELAR FROM PARAMPDV WHERE "
                       "CODEMPRESA = :E"),
        {{QStringLiteral("E"), codEmpresa}});
    if (!r.vazio()) {
        const db::Linha &l = r.primeira();
        p.linhaParamPdv = true;
        const auto le = [&l](const char16_t *col) -> std::optional<Decimal> {
            if (l.nulo(col))
                return std::nullopt;
            return l.decimal(col);
        };
        p.comissao1 = le(u"COMISSAO1");
        p.comissao2 = le(u"COMISSAO2");
        p.comissao3 = le(u"COMISSAO3");
        p.tipoSenhaAoCancelar = int(l.inteiro(u"TIPOSENHAAOCANCELAR"));
    }
    return p;
}

// ---- Sellers ------------------------------------------------------------------------------

namespace {
VendedorPdv vendedorDaLinha(const db::Linha &l)
{
    return VendedorPdv{l.texto(u"CODVENDEDOR").trimmed(),  l.texto(u"NOME"),          l.texto(u"CGCCPF"),
                       l.texto(u"MUDAPRECOPDV").trimmed(), l.texto(u"CODBARRASVEND"), l.decimal(u"COMISSAO")};
}
const QString kColunasVendedor =
    QStringLiteral("SELECT CODVENDEDOR, NOME, CGCCPF, MUDAPRECOPDV, CODBARRASVEND, COMISSAO FROM VENDEND ");
} // namespace

std::optional<VendedorPdv> FVendedorAtivo(db::Conexao &c, const QString &codEmpresa, const QString &codigo)
{
    const db::Resultado r = c.consultar(
        kColunasVendedor + QStringLiteral("WHERE CODVENDEDOR = :V AND ATIVO = 'S' AND (CODEMPRESA IS NULL OR "
                                          "TRIM(CODEMPRESA) = '' OR CODEMPRESA = :E)"),
        {{QStringLiteral("V"), codigo}, {QStringLiteral("E"), codEmpresa}});
    if (r.vazio())
        return std::nullopt;
    return vendedorDaLinha(r.primeira());
}

std::optional<VendedorPdv> FVendedorPorCodBarras(db::Conexao &c, const QString &codBarras)
{
    const db::Resultado r =
        c.consultar(kColunasVendedor + QStringLiteral("WHERE CODBARRASVEND = :B AND ATIVO = 'S'"),
                    {{QStringLiteral("B"), codBarras}});
    if (r.vazio())
        return std::nullopt;
    return vendedorDaLinha(r.primeira());
}

Recusa CodVendedorExit2(const ContextoCabecalho &c, CamposCabecalho &cab, SaidaCampo saida)
{
    if (!cab.vendedor.habilitado || cab.vendedor.vazio())
        return {};
    cab.vendedor.texto = shell::FZeroEsquerda(cab.vendedor.texto.trimmed(), 4);
    const auto v = FVendedorAtivo(c.conexao, c.sessao.CodEmpresaAtual, cab.vendedor.texto);
    if (!v)
        return recusa(shell::kMsgCodigoNaoCadastradoPonto, "CodVendedor");
    if (saida == SaidaCampo::Enter)
        cab.comissao.texto = shell::FTextoNumero(v->comissao, 2);
    const shell::TurnoAberto turno = shell::FVerificaTurnoAberto(
        c.conexao, c.sessao.CodEmpresaAtual, cab.vendedor.texto, c.sessao.dataMovimento(), c.hora);
    if (!turno.aberto()) {
        Recusa r = turno.recusa;
        r.campo = QStringLiteral("CodVendedor");
        r.limpaCampo = true;
        return r;
    }
    return {};
}

Recusa CodVendedor2Exit2(const ContextoCabecalho &c, CamposCabecalho &cab, SaidaCampo saida)
{
    if (!cab.vendedor2.ativo() || cab.vendedor2.vazio())
        return {};
    cab.vendedor2.texto = shell::FZeroEsquerda(cab.vendedor2.texto.trimmed(), 4);
    const auto v = FVendedorAtivo(c.conexao, c.sessao.CodEmpresaAtual, cab.vendedor2.texto);
    if (!v)
        return recusa(shell::kMsgCodigoNaoCadastradoPonto, "CodVendedor2");
    if (saida == SaidaCampo::Enter)
        cab.comissao2.texto = shell::FTextoNumero(v->comissao, 2);
    return {};
}

Recusa COMISSAO2Exit2(CamposCabecalho &cab)
{
    if (!cab.comissao2.ativo() || cab.comissao2.vazio())
        return {};
    const auto v = shell::FLeNumeroDigitado(cab.comissao2.texto, 2);
    if (!v)
        return recusa(shell::kMsgValorInvalido, "COMISSAO2");
    if (*v < Decimal())
        return recusa(QStringLiteral("A Comissão do segundo vendedor não pode ser menor que zero."),
                      "COMISSAO2");
    if (*v > Decimal(100))
        return recusa(QStringLiteral("A Comissão do segundo vendedor não pode ser maior que 100%."),
                      "COMISSAO2");
    return {};
}

bool FCPFVendIgualCli(const ContextoCabecalho &c, const CamposCabecalho &cab)
{
    if (!cab.btSoGravaVisivel || cab.vendedor.vazio() || cab.cliente.vazio())
        return false;
    const auto v = FVendedorAtivo(c.conexao, c.sessao.CodEmpresaAtual,
                                  shell::FZeroEsquerda(cab.vendedor.texto.trimmed(), 4));
    if (!v || v->mudaPrecoPdv.toUpper() != u"S" || v->documento.trimmed().isEmpty())
        return false;
    const auto cli = clientes::leCliente(c.conexao, shell::FZeroEsquerda(cab.cliente.texto.trimmed(), 8));
    return cli && cli->documento.trimmed() == v->documento.trimmed();
}

bool FProntaEntrega(const ContextoCabecalho &c, const CamposCabecalho &cab)
{
    if (!cab.btSoGravaVisivel || !cab.pedidoCliente.visivel || cab.pedidoCliente.vazio() ||
        cab.vendedor.vazio())
        return false;
    const auto v = FVendedorAtivo(c.conexao, c.sessao.CodEmpresaAtual,
                                  shell::FZeroEsquerda(cab.vendedor.texto.trimmed(), 4));
    return v && v->mudaPrecoPdv.toUpper() == u"S";
}

Decimal FComissaoPorPreco(const ParametrosCabecalho &p, const Decimal &preco, const Decimal &menorPreco,
                          const Decimal &vendido)
{
    const Decimal meio = preco - (preco - menorPreco) / Decimal(2);
    const std::optional<Decimal> &nivel =
        vendido >= preco ? p.comissao3 : (vendido >= meio ? p.comissao2 : p.comissao1);
    return nivel.value_or(Decimal());
}

VencimentoContrato CodTVendaChange(const ContextoCabecalho &c, CamposCabecalho &cab)
{
    VencimentoContrato v;
    const QString tv = cab.tipoVenda.texto.trimmed();
    if (tv.isEmpty() || tv != c.parametros.tipoVendaPosPg) {
        cab.dataVenPos.texto.clear();
        return v;
    }
    if (cab.tipoVenda.visivel && (cab.opcao == u"P" || cab.opcao == u"C" || cab.opcao == u"I"))
        v.visivel = v.habilitado = true;
    cab.dataVenPos.texto = FDataVenPos(c.sessao.dataMovimento()).toString(QStringLiteral("dd/MM/yyyy"));
    return v;
}

QStringList FItensPrecoPadrao()
{
    return {QStringLiteral("1 - Preço 1"), QStringLiteral("2 - Preço 2"), QStringLiteral("3 - Preço 3"),
            QStringLiteral("4 - Preço 4"), QStringLiteral("C - Custo")};
}

int FIndicePrecoPadrao(int usarPreco)
{
    return usarPreco >= 1 && usarPreco <= 5 ? usarPreco - 1 : -1;
}

PedeVendedorInicio FPedeVendedorInicio(db::Conexao &conexao)
{
    PedeVendedorInicio r;
    if (shell::FLarguraCampo(conexao, QStringLiteral("PARAFAT"), QStringLiteral("PEDEVENDINICIOPDV")) < 0) {
        r.texto = QStringLiteral(
            "O Campo \"PedevendInicioPdv\" não existe na tabela \"ParaFat\".\rPara cria-lo Click "
            "no Botão Configurar. ");
        return r;
    }
    r.pergunta = shell::FParametroSim(conexao, "PARAFAT", "PEDEVENDINICIOPDV");
    return r;
}

Decimal FDescontoTipoVenda(db::Conexao &conexao, const CamposCabecalho &cab)
{
    return descontoTipoVenda(conexao, cab);
}

Decimal PAcrescimoTipoVenda(const ContextoCabecalho &c, const CamposCabecalho &cab, const Decimal &preco)
{
    if (cab.tipoVenda.vazio() || !c.parametros.infTVenda || !c.parametros.alteraPrecoPdvN)
        return preco;
    const db::Resultado r =
        c.conexao.consultar(QStringLiteral("SELECT ACRESCIMOPERC FROM TIPOVENDA WHERE CODTVENDA = :C"),
                            {{QStringLiteral("C"), shell::FZeroEsquerda(cab.tipoVenda.texto.trimmed(), 4)}});
    if (r.vazio())
        return preco;
    return preco * (Decimal(1) + r.primeira().decimal(u"ACRESCIMOPERC") / Decimal(100));
}

QString FFormataCpfCnpj(const QString &tipo, const QString &documento)
{
    const QString t = tipo.trimmed().toUpper();
    const QString mascara = t == u"F" ? QStringLiteral("999.999.999-99")
                                      : (t == u"J" ? QStringLiteral("99.999.999/9999-99") : QString());
    if (mascara.isEmpty())
        return documento;
    QString digitos;
    for (const QChar ch : documento)
        if (ch.isDigit())
            digitos += ch;
    if (digitos.size() != mascara.count(QLatin1Char('9')))
        return documento;
    QString r;
    int i = 0;
    for (const QChar m : mascara)
        r += m == u'9' ? digitos.at(i++) : m;
    return r;
}

// ---- Client --------------------------------------------------------------------------------

ResumoCredito PExibeInfCadastraisCliente(db::Conexao &conexao, const shell::Sessao &sessao,
                                         const QString &codCliente)
{
    ResumoCredito r;
    const db::Resultado cli = clientes::registroCliente(conexao, codCliente);
    if (cli.vazio())
        return r;
    r.bloqueado = cli.primeira().texto(u"CLIBLOQUEADO");
    r.limite = cli.primeira().decimal(u"LIMITECREDITO");
    r.atraso =
        conexao
            .consultar(QStringLiteral("SELECT SUM(VALORDOCTO - COALESCE(VALORPAGO, 0) - COALESCE(VALORDESC, "
                                      "0) - COALESCE(VALORDEVOL, 0)) AS V FROM DOCUREC WHERE CODCLIENTE = "
                                      ":C AND SITUACAO IN ('1', '3', '5') AND DT_VENCIMENTO < :D"),
                       {{QStringLiteral("C"), codCliente}, {QStringLiteral("D"), sessao.dataMovimento()}})
            .primeira()
            .decimal(u"V");
    const db::Resultado proc =
        conexao.consultar(QStringLiteral("SELECT PCREDITO, PDEBITO FROM PCREDITODISPONIVEL(:E, :C)"),
                          {{QStringLiteral("E"), sessao.CodEmpresaAtual}, {QStringLiteral("C"), codCliente}});
    if (!proc.vazio()) {
        r.credito = shell::FArredonda(2, Decimal::doDouble(proc.primeira().real(u"PCREDITO")));
        r.debito = shell::FArredonda(2, Decimal::doDouble(proc.primeira().real(u"PDEBITO")));
    }
    r.saldoCreditos = clientes::FSaldoCreditoCliente(conexao, codCliente);
    r.mostra = r.atraso > Decimal() || r.credito < Decimal();
    if (r.mostra)
        r.texto = QStringLiteral("Bloqueado..........:  ") + r.bloqueado + u'\r' +
                  QStringLiteral("Limite de Crédito....:  ") + formatoCredito(r.limite) + u'\r' +
                  QStringLiteral("Valor em Aberto.....:  ") + formatoCredito(r.debito) + u'\r' +
                  QStringLiteral("Disponível...........:  ") + formatoCredito(r.credito) + u'\r' +
                  QStringLiteral("Total em Atraso....:  ") + formatoCredito(r.atraso) + u'\r' +
                  QStringLiteral("Credito Disponível..:  ") + formatoCredito(r.saldoCreditos) + u'.';
    return r;
}

bool FClienteEmDebito(const ContextoCabecalho &c, const QString &codCliente)
{
    const ParametrosCabecalho &p = c.parametros;
    int carencia = p.carenciaDebitoPdv;
    const db::Resultado cli = clientes::registroCliente(c.conexao, codCliente);
    if (!cli.vazio() && cli.primeira().inteiro(u"CARENCIADEBITOPDV") != 0)
        carencia = int(cli.primeira().inteiro(u"CARENCIADEBITOPDV"));
    const QDate hoje = c.sessao.dataMovimento();
    // The branch always bound: ignored when every branch's receivables count.
    if (!c.conexao
             .consultar(
                 QStringLiteral("SELECT FIRST 1 CODDOCTO FROM DOCUREC WHERE CODCLIENTE = :C AND SITUACAO IN "
                                "('1', '3', '5') AND DT_VENCIMENTO < :D AND (:TODAS = 1 OR CODEMPRESA = :E)"),
                 {{QStringLiteral("C"), codCliente},
                  {QStringLiteral("D"), hoje.addDays(-carencia)},
                  {QStringLiteral("TODAS"), std::int64_t(p.verificaAtrasoTodasFiliais ? 1 : 0)},
                  {QStringLiteral("E"), c.sessao.CodEmpresaAtual}})
             .vazio())
        return true;
    if (p.diasSegurancaBloqCheque <= 0)
        return false;
    return !c.conexao
                .consultar(
                    QStringLiteral("SELECT FIRST 1 1 AS X FROM PRETERC WHERE (CHDEVOLVIDO = 'S' OR "
                                   "LANCADO IS DISTINCT FROM 'S') AND DT_ENTRADA < :D AND CODCLIENTE = :C "
                                   "AND CODEMPRESA = :E"),
                    {{QStringLiteral("D"), hoje.addDays(-(p.diasSegurancaBloqCheque + 1))},
                     {QStringLiteral("C"), codCliente},
                     {QStringLiteral("E"), c.sessao.CodEmpresaAtual}})
                .vazio();
}

ResultadoCliente CodCliente2Exit2(const ContextoCabecalho &c, CamposCabecalho &cab, SaidaCampo saida)
{
    ResultadoCliente res;
    const ParametrosCabecalho &p = c.parametros;
    const auto falha = [&res](const Recusa &r) {
        static_cast<Recusa &>(res) = r;
        return res;
    };
    if (!cab.cliente.habilitado)
        return res;
    if (cab.cliente.vazio()) {
        if (saida == SaidaCampo::Enter) {
            res.abrePesquisa = true;
            return falha(Recusa::semTexto(QStringLiteral("CodCliente2")));
        }
        return res;
    }
    cab.cliente.texto = shell::FZeroEsquerda(cab.cliente.texto.trimmed(), 8);
    const db::Resultado r = clientes::registroCliente(c.conexao, cab.cliente.texto);
    if (r.vazio() || r.primeira().texto(u"ATIVO").trimmed().toUpper() == u"N") {
        cab.nomeCliente.clear();
        return falha(recusa(clientes::kMsgClienteNaoCadastrado, "CodCliente2"));
    }
    const db::Linha &cli = r.primeira();
    cab.nomeCliente = cli.texto(u"NOME");
    const QDate hoje = c.sessao.dataMovimento();
    if (!cli.nulo(u"DT_VALCAD") && hoje >= cli.data(u"DT_VALCAD")) {
        cab.nomeCliente.clear();
        return falha(recusa(QStringLiteral("Data da renovação do cliente vencida em ") +
                                cli.data(u"DT_VALCAD").toString(QStringLiteral("dd/MM/yyyy")) +
                                QStringLiteral("!\rPara realizar vendas para este cliente, atualize o campo "
                                               "\"Renovar em\" do cadastro de clientes."),
                            "CodCliente2"));
    }
    if (cli.texto(u"CLIBLOQUEADO").trimmed().toUpper() == u"S") {
        if (!p.permitirVendaCliBloq) {
            cab.nomeCliente.clear();
            return falha(recusa(QStringLiteral("Cliente Bloqueado. Vendas com pagamento À Vista, Convênio ou "
                                               "Financeira não estão liberados para clientes bloqueados."),
                                "CodCliente2"));
        }
        res.avisa(QStringLiteral("Cliente Bloqueado. Será permitido apenas vendas com pagamento À Vista, "
                                 "Convênio ou Financeira."));
    }
    if (saida == SaidaCampo::Enter) {
        const bool orcamentoComEncargo = cab.pedidoDeOrcamento && cab.incluiEncargoItem;
        const QString prazoCli = cli.texto(u"CODPRAZO").trimmed();
        if (!orcamentoComEncargo && !prazoCli.isEmpty())
            cab.prazo.texto = prazoCli;
        const QString transpCli = cli.texto(u"CODTRANSPT").trimmed();
        if (cab.transportadora.habilitado && cab.transportadora.vazio() && !transpCli.isEmpty())
            cab.transportadora.texto = transpCli;
        const QString vendCli = cli.texto(u"CODVENDEND1").trimmed();
        if (!p.infCodBarrasVend && !cab.vendedor.habilitado && !vendCli.isEmpty() &&
            vendCli != cab.vendedor.texto.trimmed())
            cab.vendedor.texto.clear();
        if (cab.vendedor.vazio() && !vendCli.isEmpty()) {
            cab.vendedor.texto = vendCli;
            if (p.filtrarVendedorEmp &&
                !FVendedorAtivo(c.conexao, c.sessao.CodEmpresaAtual, shell::FZeroEsquerda(vendCli, 4))) {
                res.cancelaPedido = true;
                return falha(recusa(QStringLiteral("Vendedor relacionado no cadastro do cliente ") +
                                        cab.cliente.texto + QStringLiteral(", não pertence a está filial."),
                                    "CodCliente2", false));
            }
            const Recusa rv = CodVendedorExit2(c, cab, SaidaCampo::Enter);
            if (rv)
                return falha(rv);
        }
        const QString tvCli = cli.texto(u"CODTVENDA").trimmed();
        if (!orcamentoComEncargo && !tvCli.isEmpty()) {
            cab.tipoVenda.texto = tvCli;
            const bool estavaHabilitado = cab.tipoVenda.habilitado;
            if (p.bloqTpVendaCliente)
                cab.tipoVenda.habilitado = true;
            const ResultadoTipoVenda rt = CodTVendaExit2(c, cab, false);
            if (p.bloqTpVendaCliente)
                cab.tipoVenda.habilitado = false;
            else
                cab.tipoVenda.habilitado = estavaHabilitado;
            if (rt)
                return falha(rt);
        }
        if (p.exibeInfCadCliente) {
            const ResumoCredito resumo = PExibeInfCadastraisCliente(c.conexao, c.sessao, cab.cliente.texto);
            res.mostraResumoCredito = resumo.mostra;
            if (resumo.mostra)
                res.avisa(resumo.texto, TipoMensagem::Informacao);
        }
        if (p.mostraObsCliente)
            res.observacaoCliente = cli.texto(u"OBSERVACAO").trimmed();
        if (cab.operacao.visivel) {
            const QString oper = cab.operacao.texto.trimmed();
            if (FCPFVendIgualCli(c, cab)) {
                if (oper == p.tpOpPad)
                    cab.operacao.texto = p.codOperProntaEntre;
            } else if (!p.codOperProntaEntre.isEmpty() && oper == p.codOperProntaEntre)
                cab.operacao.texto = p.tpOpPad;
        }
    }
    res.profissionalHabilitado = !clienteReservado(p, cab.cliente.texto);
    cab.profissional.habilitado = res.profissionalHabilitado;
    if (!res.profissionalHabilitado)
        cab.profissional.texto.clear();
    // PChecaPrazoClienteFixo
    if (p.travaPrazoEncerraPdv) {
        const QString prazoCli = cli.texto(u"CODPRAZO").trimmed();
        if (!prazoCli.isEmpty()) {
            cab.prazo.texto = prazoCli;
            cab.prazo.habilitado = false;
            res.prazoTravado = true;
        } else if (p.infPraz)
            cab.prazo.habilitado = !(cab.pedidoDeOrcamento && cab.incluiEncargoItem);
    }
    return res;
}

ResultadoCliente CodCliente3Exit(const ContextoCabecalho &c, CamposCabecalho &cab, SaidaCampo saida)
{
    ResultadoCliente res;
    if (saida != SaidaCampo::Enter)
        return res;
    if (cab.cliente2.vazio()) {
        res.abrePesquisa = true;
        static_cast<Recusa &>(res) = Recusa::semTexto(QStringLiteral("CodCliente3"));
        return res;
    }
    cab.cliente2.texto = shell::FZeroEsquerda(cab.cliente2.texto.trimmed(), 8);
    const auto cli = clientes::leCliente(c.conexao, cab.cliente2.texto);
    if (!cli) {
        cab.nomeCliente2.clear();
        static_cast<Recusa &>(res) = recusa(clientes::kMsgClienteNaoCadastrado, "CodCliente3");
        return res;
    }
    cab.nomeCliente2 = cli->nome;
    return res;
}

// ---- Payment term --------------------------------------------------------------------------

bool FCodigoNaLista(const QString &lista, const QString &codigo, int largura)
{
    return codigoNaLista(lista, codigo, largura);
}

bool FlocPrazos(const QString &prazosLiberados, const QString &codPrazo)
{
    if (prazosLiberados.trimmed().isEmpty())
        return true;
    return codigoNaLista(prazosLiberados, codPrazo, 3);
}

Recusa CodPrazoExit2(const ContextoCabecalho &c, CamposCabecalho &cab, bool semDescontoPadrao)
{
    if (!cab.prazo.habilitado)
        return {};
    const ParametrosCabecalho &p = c.parametros;
    Decimal taxaAumento;
    if (!cab.prazo.vazio()) {
        cab.prazo.texto = shell::FZeroEsquerda(cab.prazo.texto.trimmed(), 3);
        const auto cond = cadastros::FCondicaoPrazos(c.conexao, cab.prazo.texto);
        if (!cond)
            return recusa(shell::kMsgCodigoNaoCadastradoPonto, "CodPrazo");
        const bool tipoNaTela = cab.tipoVenda.visivel && !cab.tipoVenda.vazio();
        if (tipoNaTela) {
            const QString tv = shell::FZeroEsquerda(cab.tipoVenda.texto.trimmed(), 4);
            const auto linha = leTipoVenda(c.conexao, tv);
            if (linha && linha->vendaAVista.toUpper() == u"S" && cond->somaPrazos != 0)
                return recusa(kMsgSoAVista, "CodPrazo");
            const db::Resultado permitidos = c.conexao.consultar(
                QStringLiteral("SELECT CODPRAZO FROM PRAZOSTIPOVENDA WHERE CODTVENDA = :T"),
                {{QStringLiteral("T"), tv}});
            bool achou = permitidos.vazio();
            for (const db::Linha &l : permitidos)
                achou = achou || l.texto(u"CODPRAZO").trimmed() == cab.prazo.texto;
            if (!achou)
                return recusa(QStringLiteral("O tipo de venda usado não permite este prazo de pagamento."),
                              "CodPrazo");
        }
        if (!cab.cliente.vazio()) {
            const db::Resultado cli =
                clientes::registroCliente(c.conexao, shell::FZeroEsquerda(cab.cliente.texto.trimmed(), 8));
            if (!cli.vazio() && !FlocPrazos(cli.primeira().texto(u"PRAZOPGTOLIBERADO"), cab.prazo.texto))
                return recusa(QStringLiteral("Operação cancelada.\rO prazo informado não consta no cadastro "
                                             "deste cliente."),
                              "CodPrazo");
        }
        if (cab.incluiEncargoItem)
            taxaAumento = cond->aumentoPreco1;
        if ((p.descVendaVista > Decimal() || p.descVendaPrazo > Decimal()) && !semDescontoPadrao)
            cab.percDescontoVenda = cab.prazo.texto == u"000" ? p.descVendaVista : p.descVendaPrazo;
    }
    // The screen's one rule: each line rounded to the total's cents before the discount.
    std::vector<Decimal> totais;
    for (const LinhaCabecalho &l : cab.linhas)
        totais.push_back(l.total);
    const DescontoPedido desconto{
        descontoTipoVenda(c.conexao, cab), cab.percDescontoVenda, cab.vlrDescontoVenda, {}};
    cab.totalGeral = PAplicaDescontoTotal(totais, desconto, cab.freteVenda, taxaAumento, cab.naoInsereFrete);
    return {};
}

// ---- Sale type -----------------------------------------------------------------------------

QDate FDataVenPos(const QDate &hoje)
{
    const QDate d(hoje.year() + 1, hoje.month(), hoje.day());
    return d.isValid() ? d : QDate(hoje.year() + 1, hoje.month(), hoje.day() - 1);
}

bool FUsuarioPodeTipoVenda(db::Conexao &conexao, const QString &usuario, const QString &codTVenda)
{
    if (ehAdministrador(usuario))
        return true;
    const QString lista = campoUsuario(conexao, usuario, "TPVENDAAUTORIZADOS");
    return lista.isEmpty() || codigoNaLista(lista, codTVenda, 4);
}

ResultadoTipoVenda CodTVendaExit2(const ContextoCabecalho &c, CamposCabecalho &cab, bool confirmar,
                                  std::optional<bool> resposta)
{
    ResultadoTipoVenda res;
    const auto falha = [&res](const Recusa &r) {
        static_cast<Recusa &>(res) = r;
        return res;
    };
    const bool temProdutos = std::any_of(cab.linhas.begin(), cab.linhas.end(),
                                         [](const LinhaCabecalho &l) { return !l.codProd.isEmpty(); });
    // The repricing rule: false when the previous sale type comes back and nothing is repriced.
    const auto repreca = [&]() -> std::optional<bool> {
        if (!temProdutos)
            return true;
        if (c.parametros.alteraPrecoPdvN) {
            res.reprecar = true;
            return true;
        }
        if (cab.tipoVenda.texto.trimmed() == cab.codTVendaAnterior.trimmed())
            return false;
        if (confirmar) {
            if (!resposta)
                return std::nullopt;
            if (!*resposta) {
                cab.tipoVenda.texto = cab.codTVendaAnterior;
                return false;
            }
        }
        res.reprecar = true;
        return true;
    };
    std::optional<TipoVendaLinha> atual;
    if (cab.tipoVenda.habilitado) {
        if (!cab.tipoVenda.vazio()) {
            cab.tipoVenda.texto = shell::FZeroEsquerda(cab.tipoVenda.texto.trimmed(), 4);
            atual = leTipoVenda(c.conexao, cab.tipoVenda.texto);
            if (!atual)
                return falha(recusa(QStringLiteral("Tipo de venda não cadastrado."), "CodTVenda"));
            if (!FUsuarioPodeTipoVenda(c.conexao, c.sessao.UsuarioAtual, cab.tipoVenda.texto))
                return falha(recusa(
                    QStringLiteral("Usuário não tem permissão para utilizar o tipo de venda informado."),
                    "CodTVenda"));
            if (atual->usarPreco == 7)
                return falha(recusa(QStringLiteral("Este tipo de venda está configurado para utilizar preço "
                                                   "médio e o PDV não trata. Utilize outro tipo de venda."),
                                    "CodTVenda"));
            if (!atual->usarPrecoNulo && atual->usarPreco >= 1 && atual->usarPreco <= 7) {
                cab.tipoPrecoAtual = atual->usarPreco;
                cab.usarPrecoTipoVenda = atual->usarPreco;
                const auto r = repreca();
                if (!r) {
                    res.pergunta = true;
                    return falha(
                        Recusa::de(kPerguntaRepreco, QStringLiteral("CodTVenda"), TipoMensagem::Informacao));
                }
                if (!*r) {
                    cab.usarPrecoTipoVenda = 0; // nothing repriced: the price table stays too
                    return res;
                }
            }
            res.recalculaTotal = true;
        } else {
            cab.tipoPrecoAtual = 4;
            const auto r = repreca();
            if (!r) {
                res.pergunta = true;
                return falha(
                    Recusa::de(kPerguntaRepreco, QStringLiteral("CodTVenda"), TipoMensagem::Informacao));
            }
        }
        cab.codTVendaAnterior = cab.tipoVenda.texto.left(4);
    }
    if (!atual && !cab.tipoVenda.vazio())
        atual = leTipoVenda(c.conexao, shell::FZeroEsquerda(cab.tipoVenda.texto.trimmed(), 4));
    const QString prazo = cab.prazo.texto.trimmed();
    if (atual && atual->vendaAVista.toUpper() == u"S" && !prazo.isEmpty() && prazo != u"000") {
        cab.prazo.texto.clear();
        Recusa r = recusa(kMsgSoAVista, "CodPrazo");
        res.avisos.push_back({TipoMensagem::Aviso, r.texto, {}});
    }
    return res;
}

// ---- Operation -----------------------------------------------------------------------------

QString FCodOper(const ContextoCabecalho &c, const CamposCabecalho &cab)
{
    if (cab.operacao.visivel)
        return cab.operacao.texto.trimmed();
    if (FCPFVendIgualCli(c, cab))
        return c.parametros.codOperProntaEntre;
    return c.parametros.tpOpPad;
}

Recusa CodOperExit2(const ContextoCabecalho &c, CamposCabecalho &cab, SaidaCampo saida)
{
    if (!cab.operacao.ativo())
        return {};
    const ParametrosCabecalho &p = c.parametros;
    if (cab.operacao.vazio()) {
        if (saida == SaidaCampo::Enter)
            return {};
        cab.operacao.texto = FCPFVendIgualCli(c, cab) ? p.codOperProntaEntre : p.tpOpPad;
        return recusa(QStringLiteral("Tipo de Operação não pode ficar em branco."), "CodOper", false);
    }
    cab.operacao.texto = shell::FZeroEsquerda(cab.operacao.texto.trimmed(), 3);
    const auto op = cadastros::FOperacaoCadastrada(c.conexao, cab.operacao.texto);
    if (!op || (!op->ativo.trimmed().isEmpty() && op->ativo.trimmed().toUpper() != u"S"))
        return recusa(
            QStringLiteral("Tipo de operação inválido!\rVerifique o tipo de operação ou as permissões do "
                           "usuário."),
            "CodOper");
    const QString tipo = op->tipo.trimmed();
    if (tipo != u"2" && tipo != u"3" && tipo != u"4")
        return recusa(QStringLiteral("Operação inválida! A mesma deve ser relacionada a Venda/Revenda."),
                      "CodOper");
    if (ehAdministrador(c.sessao.UsuarioAtual))
        return {};
    const QString autorizados = campoUsuario(c.conexao, c.sessao.UsuarioAtual, "CODOPERCAUTORIZADOS");
    if (!autorizados.isEmpty()) {
        if (!codigoNaLista(autorizados, cab.operacao.texto, 3))
            return recusa(kMsgTipoOperacaoNaoAutorizado, "CodOper");
        return {};
    }
    if (cab.operacao.texto != shell::FZeroEsquerda(p.tpOpPad, 3)) {
        cab.operacao.texto = p.tpOpPad;
        return recusa(kMsgTipoOperacaoNaoAutorizado, "CodOper", false);
    }
    return {};
}

// ---- Carrier, professional -----------------------------------------------------------------

Recusa CodTransptExit2(const ContextoCabecalho &c, CamposCabecalho &cab)
{
    if (!cab.transportadora.ativo() || cab.transportadora.vazio())
        return {};
    cab.transportadora.texto = shell::FZeroEsquerda(cab.transportadora.texto.trimmed(), 4);
    if (!cadastros::FTransportadoraCadastrada(c.conexao, cab.transportadora.texto))
        return recusa(QStringLiteral("Código da transportadora não cadastrada."), "CodTranspt");
    return {};
}

Recusa CodProfissionalExit2(const ContextoCabecalho &c, CamposCabecalho &cab)
{
    if (!cab.profissional.ativo() || cab.profissional.vazio())
        return {};
    cab.profissional.texto = shell::FZeroEsquerda(cab.profissional.texto.trimmed(), 5);
    const db::Resultado r = c.conexao.consultar(
        QStringLiteral("SELECT CGCCPF, PESSOA_FJ FROM PROFISSIONAL WHERE CODPROF = :P AND ATIVO = 'S'"),
        {{QStringLiteral("P"), cab.profissional.texto}});
    if (r.vazio())
        return recusa(shell::kMsgCodigoNaoCadastradoPonto, "CodProfissional");
    if (c.parametros.mostraProfissional || cab.cliente.vazio())
        return {};
    const QString doc = r.primeira().texto(u"CGCCPF").trimmed();
    const auto cli = clientes::leCliente(c.conexao, shell::FZeroEsquerda(cab.cliente.texto.trimmed(), 8));
    if (!cli || doc.isEmpty() || cli->documento.trimmed() != doc)
        return {};
    return recusa(r.primeira().texto(u"PESSOA_FJ").trimmed().toUpper() == u"F"
                      ? QStringLiteral("Não é permitido escolha de profissional com mesmo CPF do cliente.")
                      : QStringLiteral("Não é permitido escolha de profissional com mesmo CNPJ do cliente."),
                  "CodProfissional");
}

// ---- Dates ---------------------------------------------------------------------------------

namespace {
bool dataEmBranco(const QString &t)
{
    return t.trimmed().isEmpty() || t == shell::DataEmBranco;
}
} // namespace

Recusa FDataPedidoExit2(const ContextoCabecalho &c, CamposCabecalho &cab)
{
    if (!cab.dataPedido.habilitado)
        return {};
    if (dataEmBranco(cab.dataPedido.texto))
        return recusa(QStringLiteral("Data do PDV não pode ficar em branco."), "DataPedido", false);
    const shell::ResultadoData d = shell::validaData(cab.dataPedido.texto, QStringLiteral("Data do PDV"),
                                                     c.sessao.dataMovimento(), c.sessao.AnoBase);
    if (!d.ok()) {
        Recusa r = d.recusa;
        r.campo = QStringLiteral("DataPedido");
        return r;
    }
    cab.dataPedido.texto = d.texto;
    return d.recusa;
}

Recusa DataEntregaExit2(const ContextoCabecalho &c, CamposCabecalho &cab)
{
    if (!cab.dataEntrega.visivel || dataEmBranco(cab.dataEntrega.texto))
        return {};
    const shell::ResultadoData d = shell::validaData(cab.dataEntrega.texto, QStringLiteral("Data de Entrega"),
                                                     c.sessao.dataMovimento(), c.sessao.AnoBase);
    if (!d.ok()) {
        Recusa r = d.recusa;
        r.campo = QStringLiteral("DataEntrega");
        return r;
    }
    cab.dataEntrega.texto = d.texto;
    if (const Recusa rp = FDataPedidoExit2(c, cab))
        return rp;
    const QDate entrega = QDate::fromString(cab.dataEntrega.texto, QStringLiteral("dd/MM/yyyy"));
    const QDate pedido = QDate::fromString(cab.dataPedido.texto, QStringLiteral("dd/MM/yyyy"));
    if (pedido.isValid() && entrega < pedido)
        return recusa(QStringLiteral("Data de Entrega não pode ser anterior à Data do Pedido."),
                      "DataEntrega");
    return d.recusa;
}

Recusa DataVenPosExit2(const ContextoCabecalho &c, CamposCabecalho &cab)
{
    if (dataEmBranco(cab.dataVenPos.texto))
        return Recusa{}.avisa(QStringLiteral("A data de validade do celular pós-pago está em branco."),
                              TipoMensagem::Informacao);
    if (!cab.dataVenPos.habilitado)
        return {};
    std::vector<shell::Aviso> avisos;
    QString completa;
    try {
        completa =
            shell::FCompletaData(cab.dataVenPos.texto, c.sessao.dataMovimento(), c.sessao.AnoBase, avisos);
    } catch (const std::exception &) {
        completa.clear();
    }
    const QDate d = QDate::fromString(completa, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        return recusa(QStringLiteral("A data de validade do celular pós-pago é inválida."), "DataVenPos",
                      false);
    cab.dataVenPos.texto = completa;
    if (d < c.sessao.dataMovimento())
        return recusa(
            QStringLiteral("A data de validade do celular pós-pago não pode ser menor que a data de "
                           "movimentação."),
            "DataVenPos");
    Recusa r;
    r.avisos = avisos;
    return r;
}

QDate FDataReceber(const ParametrosCabecalho &p, const QDate &dataPedido, const QDate &dataEntrega,
                   const QDate &hoje)
{
    if (p.gerarRecDataFatura)
        return hoje;
    if (p.gerarRecDataEntrega && dataEntrega.isValid())
        return dataEntrega;
    return dataPedido;
}

// ---- Second sale number, header completeness, repeated products ----------------------------

Recusa PedidoClienteExit2(const ContextoCabecalho &c, CamposCabecalho &cab)
{
    if (cab.pedidoCliente.habilitado && !cab.pedidoCliente.vazio())
        cab.pedidoCliente.texto = shell::FZeroEsquerda(cab.pedidoCliente.texto.trimmed(), 8);
    if (c.parametros.validaCabec && c.parametros.pedirSegNumPdv && cab.pedidoCliente.vazio())
        return recusa(FMensagemCampoCabecalho(QStringLiteral("2º número de Venda"),
                                              QStringLiteral("Favor informar o 2º número do PDV.")),
                      "PedidoCliente", false);
    if (!cab.btSoGravaVisivel || !cab.pedidoCliente.visivel || cab.pedidoCliente.vazio())
        return {};
    const db::Resultado r =
        pedidos::FLe(c.conexao, pedidos::Tabela::Cabecalho,
                     {c.sessao.CodEmpresaAtual, QStringLiteral("55"), cab.pedidoCliente.texto});
    if (r.vazio())
        return recusa(QStringLiteral("O pedido relacionado não existe."), "PedidoCliente");
    if (r.primeira().texto(u"CODVENDEDOR").trimmed() != shell::FZeroEsquerda(cab.vendedor.texto.trimmed(), 4))
        return recusa(QStringLiteral("O pedido relacionado pertence a outro vendedor."), "PedidoCliente");
    if (r.primeira().texto(u"FATURADO").trimmed().toUpper() != u"S")
        return recusa(QStringLiteral("O pedido relacionado não está faturado."), "PedidoCliente", true,
                      TipoMensagem::Informacao);
    return {};
}

Recusa FValidaCamposCabecalho(const ContextoCabecalho &c, CamposCabecalho &cab, bool semDescontoPadrao)
{
    const ParametrosCabecalho &p = c.parametros;
    if (!p.validaCabec)
        return {};
    const auto falta = [](CampoCabecalho &campo, const char *nome, const QString &rotulo,
                          const QString &frase) {
        campo.habilitado = true;
        return recusa(FMensagemCampoCabecalho(rotulo, frase), nome, false);
    };
    if (p.pedirSegNumPdv && cab.pedidoCliente.vazio())
        return falta(cab.pedidoCliente, "PedidoCliente", QStringLiteral("2º número de Venda"),
                     QStringLiteral("Favor informar o 2º número do PDV."));
    if (cab.tipoVenda.visivel && cab.tipoVenda.vazio())
        return falta(cab.tipoVenda, "CodTVenda", QStringLiteral("Tipo de Venda"),
                     QStringLiteral("Favor informar o Tipo de Venda do PDV."));
    if (cab.vendedor.visivel && cab.vendedor.vazio())
        return falta(cab.vendedor, "CodVendedor", QStringLiteral("Vendedor"),
                     QStringLiteral("Favor informar o Vendedor do PDV."));
    if (cab.cliente.visivel && cab.cliente.vazio())
        return falta(cab.cliente, "CodCliente2", QStringLiteral("Cliente"),
                     QStringLiteral("Favor informar o Cliente do PDV."));
    if (cab.prazo.habilitado && cab.prazo.vazio())
        return falta(cab.prazo, "CodPrazo", QStringLiteral("Prazo de Pagamento"),
                     QStringLiteral("Favor informar o prazo do PDV."));
    if (cab.prazo.habilitado)
        if (const Recusa r = CodPrazoExit2(c, cab, semDescontoPadrao))
            return r;
    if (cab.transportadora.visivel && cab.transportadora.vazio())
        return falta(cab.transportadora, "CodTranspt", QStringLiteral("Transportadora"),
                     QStringLiteral("Favor informar a Transportadora do PDV."));
    return {};
}

bool FProdutoRepetido(const ParametrosCabecalho &p, const CamposCabecalho &cab, int linhaAtual)
{
    if (cab.pedidoDeOrcamento || p.aceitarProdutosRepetidos || cab.linhas.size() < 2 || linhaAtual < 0 ||
        linhaAtual >= int(cab.linhas.size()))
        return false;
    const auto grade = [](const QString &g) {
        return g.size() >= 4 ? g.left(4) : shell::FZeroEsquerda(g, 4);
    };
    const LinhaCabecalho &atual = cab.linhas[std::size_t(linhaAtual)];
    if (atual.codProd.trimmed().isEmpty())
        return false;
    for (int i = 0; i < int(cab.linhas.size()); ++i)
        if (i != linhaAtual && cab.linhas[std::size_t(i)].codProd.trimmed() == atual.codProd.trimmed() &&
            grade(cab.linhas[std::size_t(i)].codGrade.trimmed()) == grade(atual.codGrade.trimmed()))
            return true;
    return false;
}

} // namespace pdv
