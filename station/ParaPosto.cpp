#include "ParaPosto.h"

#include "registers/AcessoCadastros.h"
#include "registers/CamposCadastro.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/db/Erros.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"
#include "station/MensagensPosto.h"

#include <initializer_list>

namespace posto {

namespace {

using T = cadastros::TipoParametro;
using cadastros::CampoParametro;

constexpr int kTamanhoVendasConcentrador = 100;
constexpr int kTamanhoClientePorEstacao = 200;

CampoParametro conta(const char *rotulo, const char *coluna)
{
    return {QString::fromUtf8(rotulo),         QLatin1String(coluna), T::Texto, 7, {}, false, 0, 0,
            QString::fromUtf8(kAbaEncerrantes)};
}

// A flag the readers test for "S" (or for empty): unticked is stored empty.
CampoParametro marca(const char *rotulo, const char *coluna, const char *aba)
{
    return {QString::fromUtf8(rotulo),
            QLatin1String(coluna),
            T::Marca,
            1,
            {},
            false,
            0,
            0,
            QString::fromUtf8(aba),
            true};
}

// A flag stored "S" or "N".
CampoParametro marcaSN(const char *rotulo, const char *coluna, const char *aba)
{
    return {QString::fromUtf8(rotulo), QLatin1String(coluna), T::Marca, 1, {}, false, 0, 0,
            QString::fromUtf8(aba)};
}

CampoParametro lista(const char *rotulo, const char *coluna,
                     std::initializer_list<std::pair<const char *, const char *>> v, const char *aba,
                     bool numerica = false)
{
    std::vector<cadastros::OpcaoParametro> opcoes;
    for (const auto &[valor, legenda] : v)
        opcoes.push_back({QString::fromUtf8(valor), QString::fromUtf8(legenda)});
    return {QString::fromUtf8(rotulo),
            QLatin1String(coluna),
            numerica ? T::Inteiro : T::Texto,
            0,
            opcoes,
            numerica,
            0,
            0,
            QString::fromUtf8(aba)};
}

cadastros::DescricaoForm montaDescricao()
{
    cadastros::DescricaoTabela posto{QStringLiteral("PARAPOSTO"), QStringLiteral("Posto"), false, {}};
    auto &c = posto.campos;
    // Fuel accounts, then services (which have no CTF account of their own here).
    c.push_back(conta("Dinheiro:", "CTACXENCDINHEIRO"));
    c.push_back(conta("Cheque:", "CTACXENCCHEQUE"));
    c.push_back(conta("Pré-datado:", "CTACXENCCHEQUEPRE"));
    c.push_back(conta("Cartão:", "CTACXENCCARTAO"));
    c.push_back(conta("Convênio:", "CTACXENCCONVENIO"));
    c.push_back(conta("Ticket:", "CTACXENCTIQUETES"));
    c.push_back(conta("Receber:", "CTACXENCRECEBER"));
    c.push_back(conta("Carta Frete:", "CTACXENCCARTAFRETE"));
    c.push_back(conta("Crédito:", "CTACXENCCREDITO"));
    c.push_back(conta("CTF:", "CTACXENCCTF"));
    c.push_back(conta("Dinheiro:", "CTACXSERDINHEIRO"));
    c.push_back(conta("Cheque:", "CTACXSERCHEQUE"));
    c.push_back(conta("Pré-datado:", "CTACXSERCHEQUEPRE"));
    c.push_back(conta("Cartão:", "CTACXSERCARTAO"));
    c.push_back(conta("Convênio:", "CTACXSERCONVENIO"));
    c.push_back(conta("Ticket:", "CTACXSERTIQUETES"));
    c.push_back(conta("Receber:", "CTACXSERRECEBER"));
    c.push_back(conta("Carta Frete:", "CTACXSERCARTAFRETE"));
    c.push_back(conta("Crédito:", "CTACXSERCREDITO"));

    const char *g = kAbaGeral;
    c.push_back(marca("Permite Diferença no Encerrante", "PERMITEDIFENC", g));
    c.push_back(marca("Gerar Estoque na Medição Física", "GERAESTOQUEMEDFIS", g));
    c.push_back(marca("Ler Vendas/Serviços nos Encerrantes", "LERVENDASENC", g));
    c.push_back(marca("Permite Somente uma Medição Física", "FAZUMAMEDFIS", g));
    c.push_back(marca("Usa Tabela na Medição Física", "PESQUISATAB", g));
    c.push_back(marca("Permite Encerrante Final menor que o valor total", "ENCFINALMENOR", g));
    c.push_back(marca("Sangria no Encerrante", "SANENCERRANTE", g));
    c.push_back(marca("Gera Pedido Avulso na Diferença do Encerrante", "GERAPEDDIFENC", g));
    c.push_back(marca("Bloqueia a Abertura de Caixa Existente no Dia", "BLOQCAIXADIA", g));
    c.push_back(marca("Imprime Descrição do Bico no Cupom", "IMPREDESCBICO", g));
    c.push_back(marcaSN("Bloquear \"Emissão de Redução Z\" enquanto existir venda sem cupom emitido. "
                        "(Concentrador)",
                        "SENHAREDUCAOZVENDAABERTA", g));
    c.push_back(lista("Suprimento no Encerrante", "SUPENCERRANTE",
                      {{"S", "Sim"}, {"N", "Não"}, {"I", "Informa"}}, g));
    {
        CampoParametro causa{QStringLiteral("Causa do Inventário Padrão  na Medição Física "),
                             QStringLiteral("CODCAUSAINVENTA"),
                             T::Texto,
                             3,
                             {},
                             false,
                             0,
                             0,
                             QString::fromUtf8(g)};
        c.push_back(causa);
    }
    {
        CampoParametro casas{QStringLiteral("Casas Decimais na Litragem do Encerrante:"),
                             QStringLiteral("NUMCASASDECENC"),
                             T::Inteiro,
                             2,
                             {},
                             false,
                             0,
                             99,
                             QString::fromUtf8(g)};
        c.push_back(casas);
    }
    c.push_back(marca("Pemitir Somente o Usuário ADMIM Alterar o Encerrante", "USUAADMINENC", g));

    const char *k = kAbaConcentrador;
    c.push_back(lista("Porta:", "PORTACONC",
                      {{"", ""},
                       {"COM1", "COM1"},
                       {"COM2", "COM2"},
                       {"COM3", "COM3"},
                       {"COM4", "COM4"},
                       {"COM5", "COM5"},
                       {"COM6", "COM6"},
                       {"COM7", "COM7"},
                       {"COM8", "COM8"},
                       {"COM9", "COM9"}},
                      k));
    c.push_back(lista("Modelo : ", "TIPOCONC", {{"0", "IMS01 E CBC01"}, {"1", "CBC03 E CBC04"}}, k, true));
    c.push_back(marca("&Acertar Data / Hora do Concentrador", "ACERTADATACONC", k));
    return {QStringLiteral("FCdParaPosto"), QStringLiteral("Parâmetros"), {posto}};
}

QString campoTexto(const db::Linha &l, const char *coluna)
{
    const QString nome = QString::fromLatin1(coluna);
    return l.nulo(nome) ? QString() : l.texto(nome);
}

} // namespace

bool FEstacaoNaLista(const QString &lista, const QString &estacao)
{
    if (estacao.isEmpty())
        return false;
    // Whole entries only: "PISTA1;" must not match inside "PISTA11;".
    const QStringList entradas = lista.split(QLatin1Char(';'));
    return entradas.contains(estacao);
}

QString FDefineEstacaoNaLista(const QString &lista, const QString &estacao, bool presente)
{
    QStringList mantidas;
    for (const QString &e : lista.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (e != estacao)
            mantidas << e;
    if (presente && !estacao.isEmpty())
        mantidas << estacao;
    QString r;
    for (const QString &e : mantidas)
        r += e + QLatin1Char(';');
    return r;
}

std::optional<QString> FValorDaEstacao(const QString &lista, const QString &estacao)
{
    const QString prefixo = estacao + QLatin1Char(':');
    for (const QString &e : lista.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (e.startsWith(prefixo))
            return e.mid(prefixo.size());
    return std::nullopt;
}

QString FDefineValorDaEstacao(const QString &lista, const QString &estacao, const QString &valor)
{
    const QString prefixo = estacao + QLatin1Char(':');
    QString r;
    for (const QString &e : lista.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (!e.startsWith(prefixo))
            r += e + QLatin1Char(';');
    return r + prefixo + valor + QLatin1Char(';');
}

const QStringList &itensListaEncerrante()
{
    static const QStringList itens = {
        QStringLiteral("Pagto Dinheiro"),   QStringLiteral("Pagto Convênio"),
        QStringLiteral("Pagto Cheque"),     QStringLiteral("Pagto Cheque Pré-Datado"),
        QStringLiteral("Pagto Receber"),    QStringLiteral("Pagto Tickets"),
        QStringLiteral("Pagto Cartão TEF"), QStringLiteral("Sangria"),
        QStringLiteral("Suprimento"),       QStringLiteral("Encerrante Final"),
        QStringLiteral("Aferição"),         QStringLiteral("Pagto Carta Frete"),
        QStringLiteral("Pagto CTF"),        QStringLiteral("Cheque Troco"),
        QStringLiteral("Pagto Crédito")};
    return itens;
}

QString FCodificaItensMarcados(const std::vector<bool> &marcados)
{
    QString r;
    for (std::size_t i = 0; i < marcados.size(); ++i)
        if (marcados[i])
            r += QStringLiteral("&%1#").arg(i);
    return r;
}

std::vector<bool> FDecodificaItensMarcados(const QString &texto, int quantidade)
{
    std::vector<bool> v(std::size_t(std::max(quantidade, 0)), false);
    for (int i = 0; i < quantidade; ++i)
        v[std::size_t(i)] = texto.contains(QStringLiteral("&%1#").arg(i));
    return v;
}

QString FSupEncerranteNormalizado(const QString &valor)
{
    const QString v = valor.trimmed();
    if (v == QLatin1String("S") || v == QLatin1String("N"))
        return v;
    return QStringLiteral("I");
}

QTime FToleranciaTurno(const QString &texto)
{
    const QString s = texto.trimmed();
    for (const char *formato : {"H:mm", "H:mm:ss"}) {
        const QTime t = QTime::fromString(s, QLatin1String(formato));
        if (t.isValid())
            return t;
    }
    return QTime(0, 0);
}

QString FVerificaContaCaixa(db::Conexao &conexao, const QString &conta)
{
    const QString c = conta.trimmed();
    if (c.isEmpty())
        return {};
    // Longer than any account: not one (and not sent to a 7-character column).
    if (c.size() > 7)
        return shell::kMsgContaCaixaNaoCadastradaInvalida;
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT CONTACX FROM PCONTAS WHERE CONTACX = :PCONTA"),
                          {{QStringLiteral("PCONTA"), c}});
    if (r.vazio())
        return shell::kMsgContaCaixaNaoCadastradaInvalida;
    if (r.primeira().texto(u"CONTACX").trimmed().size() <= 6)
        return shell::kMsgContaCaixaDeveSerAnalitica;
    return {};
}

std::optional<QString> FCausaInventario(db::Conexao &conexao, const QString &codigo)
{
    const QString c = codigo.trimmed();
    if (c.isEmpty())
        return QString();
    if (c.size() > 3)
        return std::nullopt;
    const QString codigoCausa = shell::FZeroEsquerda(c, 3);
    if (!cadastros::FCausaInventarioCadastrada(conexao, codigoCausa))
        return std::nullopt;
    return codigoCausa;
}

QString FLeGrupoCombustivel(db::Conexao &conexao, const QString &codEmpresa)
{
    if (!shell::FExisteTabela(conexao, QStringLiteral("PARAMECF")))
        return {};
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT GRUPOCOMBUSTIVEL FROM PARAMECF WHERE CODEMPRESA = :PEMPRESA"),
        {{QStringLiteral("PEMPRESA"), codEmpresa}});
    return r.vazio() ? QString() : campoTexto(r.primeira(), "GRUPOCOMBUSTIVEL").trimmed();
}

std::optional<QString> FGrupoCombustivel(db::Conexao &conexao, const QString &codigo)
{
    const QString c = codigo.trimmed();
    if (c.isEmpty())
        return QString();
    if (c.size() > 3)
        return std::nullopt;
    const QString grupo = shell::FZeroEsquerda(c, 3);
    if (!shell::nomeCadastrado(conexao, cadastros::campos::pesquisaGrupos(), grupo))
        return std::nullopt;
    return grupo;
}

void PGravaGrupoCombustivel(db::Conexao &conexao, const QString &codEmpresa, const QString &grupo)
{
    shell::exigeTransacao(conexao, QStringLiteral("PGravaGrupoCombustivel"));
    conexao.executar(QStringLiteral("UPDATE OR INSERT INTO PARAMECF (CODEMPRESA, GRUPOCOMBUSTIVEL) "
                                    "VALUES (:PEMPRESA, :PGRUPO) MATCHING (CODEMPRESA)"),
                     {{QStringLiteral("PEMPRESA"), codEmpresa},
                      {QStringLiteral("PGRUPO"), grupo.isEmpty() ? db::Nulo : db::Valor(grupo)}});
}

const cadastros::DescricaoForm &descricaoParaPosto()
{
    static const cadastros::DescricaoForm d = montaDescricao();
    return d;
}

const QStringList &colunasContasCaixa()
{
    static const QStringList colunas = [] {
        QStringList l;
        for (const CampoParametro &c : descricaoParaPosto().tabelas.front().campos)
            if (c.coluna.startsWith(QLatin1String("CTACX")))
                l << c.coluna;
        return l;
    }();
    return colunas;
}

ListasLidas FLeListasPosto(db::Conexao &conexao, const QString &estacao)
{
    ListasLidas l;
    const db::Resultado r = conexao.consultar(QStringLiteral(
        "SELECT FIRST 1 VENDASCOMCONCENTRADOR, CODCLIENTEPORESTACAO, LISTAENCERRANTE FROM PARAPOSTO"));
    if (r.vazio())
        return l;
    const db::Linha &p = r.primeira();
    l.vendasComConcentrador = FEstacaoNaLista(campoTexto(p, "VENDASCOMCONCENTRADOR"), estacao);
    l.codClienteEstacao = FValorDaEstacao(campoTexto(p, "CODCLIENTEPORESTACAO"), estacao);
    l.listaEncerrante = campoTexto(p, "LISTAENCERRANTE");
    return l;
}

void PGravaListasPosto(db::Conexao &conexao, const QString &estacao, const ListasPosto &listas)
{
    shell::exigeTransacao(conexao, QStringLiteral("PGravaListasPosto"));
    // The lock first, then the lists as they stand now: a workstation that saved meanwhile keeps
    // its entry. A conflict with a save that has just ended tries again.
    const QString trava = QStringLiteral("UPDATE PARAPOSTO SET ESTOQUEONLINE = NULL");
    int conflitos = 0;
    for (;;) {
        try {
            if (conexao.executar(trava) > 0)
                break;
            conexao.executar(QStringLiteral("INSERT INTO PARAPOSTO (TOLERANCIATURNOPROG) VALUES ('00:00')"));
        } catch (const db::ErroDeadlock &) {
            // Inside a unit of work the whole unit runs again: this transaction may hold locks
            // another one waits for, and trying this statement again would cross it once more.
            if (conexao.emUnidade())
                throw;
            if (++conflitos > 200)
                throw;
        }
    }
    const db::Linha p =
        conexao
            .consultar(QStringLiteral(
                "SELECT FIRST 1 VENDASCOMCONCENTRADOR, CODCLIENTEPORESTACAO, LISTAENCERRANTE FROM PARAPOSTO"))
            .primeira();
    QString vendas = campoTexto(p, "VENDASCOMCONCENTRADOR");
    QString clientes = campoTexto(p, "CODCLIENTEPORESTACAO");
    QString liberados = campoTexto(p, "LISTAENCERRANTE");
    if (listas.vendasComConcentrador)
        vendas = FDefineEstacaoNaLista(vendas, estacao, *listas.vendasComConcentrador);
    if (listas.codClienteEstacao)
        clientes = FDefineValorDaEstacao(clientes, estacao, *listas.codClienteEstacao);
    if (listas.listaEncerrante)
        liberados = *listas.listaEncerrante;
    const auto cabe = [](const QString &texto, int tamanho, const char *legenda) {
        if (texto.size() > tamanho)
            throw shell::ErroNegocio(
                QStringLiteral("A lista \"%1\" passaria de %2 caracteres com as estações já gravadas. "
                               "Retire as estações que não usam mais o sistema e grave de novo.")
                    .arg(QString::fromUtf8(legenda))
                    .arg(tamanho));
    };
    cabe(vendas, kTamanhoVendasConcentrador, "Vendas de Combustíveis com Concentrador");
    cabe(clientes, kTamanhoClientePorEstacao, "Associar o código \"99999999\" ao código - Uso no PDV local");
    const auto valor = [](const QString &s) { return s.isEmpty() ? db::Nulo : db::Valor(s); };
    conexao.executar(QStringLiteral("UPDATE PARAPOSTO SET VENDASCOMCONCENTRADOR = :PVENDAS, "
                                    "CODCLIENTEPORESTACAO = :PCLIENTES, LISTAENCERRANTE = :PLIBERADOS"),
                     {{QStringLiteral("PVENDAS"), valor(vendas)},
                      {QStringLiteral("PCLIENTES"), valor(clientes)},
                      {QStringLiteral("PLIBERADOS"), valor(liberados)}});
}

std::vector<PrecoBicoGrade> FPrecosGradeConcentrador(db::Conexao &conexao, const QString &mascaraPreco)
{
    std::vector<PrecoBicoGrade> linhas;
    for (const db::Linha &l :
         conexao.consultar(QStringLiteral("SELECT CODBICO, DESCRICAO, CODCONCENTRADOR, PRECOVENDA, CODTANQUE "
                                          "FROM BOMBAS ORDER BY CODBICO")))
        linhas.push_back(
            {campoTexto(l, "CODBICO"), campoTexto(l, "DESCRICAO"), campoTexto(l, "CODCONCENTRADOR"),
             l.nulo(u"PRECOVENDA") ? QString()
                                   : shell::formataMascara(mascaraPreco, l.decimal(u"PRECOVENDA")),
             campoTexto(l, "CODTANQUE")});
    return linhas;
}

} // namespace posto
