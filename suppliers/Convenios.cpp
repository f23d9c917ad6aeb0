#include "Convenios.h"

#include "clients/AcessoCliente.h"
#include "registers/AcessoCadastros.h"
#include "registers/CamposCadastro.h"
#include "shell/cadastro/ListaCadastro.h"
#include "shell/db/Transacoes.h"
#include "shell/financeiro/Integracao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "suppliers/MensagensFornecedores.h"

namespace fornecedores {

using shell::CampoCadastro;
using shell::DescricaoCadastro;
using shell::RegistroCadastro;
using shell::TipoCampo;

using namespace cadastros::campos;

namespace {

const shell::PesquisaCampo &pesquisaPrazos()
{
    static const shell::PesquisaCampo p{QStringLiteral("CONDPAG"), QStringLiteral("CODPRAZO"),
                                        QStringLiteral("DESCRICAO")};
    return p;
}

const shell::PesquisaCampo &pesquisaBancos()
{
    static const shell::PesquisaCampo p{QStringLiteral("BANCOS"), QStringLiteral("CODBANCO"),
                                        QStringLiteral("NOMEBANCO")};
    return p;
}

const shell::PesquisaCampo &pesquisaContasCaixa()
{
    static const shell::PesquisaCampo p{QStringLiteral("PCONTAS"), QStringLiteral("CONTACX"),
                                        QStringLiteral("DESCRICAO")};
    return p;
}

const shell::PesquisaCampo &pesquisaCentrosCusto()
{
    static const shell::PesquisaCampo p{QStringLiteral("CENTROCUSTO"), QStringLiteral("CENTROCUSTO"),
                                        QStringLiteral("DESCRICAO")};
    return p;
}

bool vazio(const RegistroCadastro &r, const char *campo)
{
    return textoDe(r, campo).isEmpty();
}

bool existe(db::Conexao &c, const QString &sql, db::ListaParametros parametros)
{
    return !c.consultar(sql, std::move(parametros)).vazio();
}

// A typed amount or integer as the editors give it (Decimal, integer or text).
std::optional<Decimal> numero(const RegistroCadastro &r, const char *campo)
{
    const auto it = r.find(QLatin1String(campo));
    if (it == r.end() || db::ehNulo(it->second))
        return std::nullopt;
    if (const auto *d = std::get_if<Decimal>(&it->second))
        return *d;
    if (const auto *i = std::get_if<std::int64_t>(&it->second))
        return Decimal(int(*i));
    return shell::FLeNumeroDigitado(db::paraTexto(it->second));
}

void integraAdministradora(db::Conexao &c, const shell::Sessao &sessao, const DescricaoCadastro &d,
                           const RegistroCadastro &r, const QString &acao)
{
    const QString codigo = textoDe(r, "CODIGO");
    if (acao == QLatin1String("E"))
        // The branch's accounts go with the record, in the deletion's transaction.
        c.executar(QStringLiteral("DELETE FROM COMPCARTCON WHERE CODEMPRESA = :E AND CODCARTCON = :C"),
                   {{QStringLiteral("E"), sessao.CodEmpresaAtual}, {QStringLiteral("C"), codigo}});
    if (!sessao.UsarIntegracao)
        return;
    // The integration takes an alteration of an administrator as a new inclusion.
    const QString acaoIntegracao = acao == QLatin1String("E") ? acao : QStringLiteral("I");
    shell::PGravaMvInteg(c, QStringLiteral("CartCon"), codigo + QLatin1Char(';'), acaoIntegracao,
                         camposIntegracao(d, r, acaoIntegracao), QStringLiteral("CartCon"));
}

void integraFrete(db::Conexao &c, const shell::Sessao &sessao, const DescricaoCadastro &d,
                  const RegistroCadastro &r, const QString &acao)
{
    if (!sessao.UsarIntegracao)
        return;
    shell::PGravaMvInteg(c, QStringLiteral("TbFrete"), textoDe(r, "CODLOCAL") + QLatin1Char(';'), acao,
                         camposIntegracao(d, r, acao), QStringLiteral("TbFrete"));
}

shell::Recusa validaFrete(db::Conexao &, const DescricaoCadastro &, RegistroCadastro &r)
{
    QString erro;
    const QString codigo = FNormalizaCodigoFrete(textoDe(r, "CODLOCAL"), erro);
    if (!erro.isEmpty())
        return shell::recusaDoRegistro(erro, QStringLiteral("CODLOCAL"));
    r[QStringLiteral("CODLOCAL")] = codigo;
    return {};
}

const shell::ListaCadastro &listaAdministradoras()
{
    static const shell::ListaCadastro l{
        .titulo = QStringLiteral("Relatorio Cartão/Convênios"),
        .largura = 144,
        .colunas = {{.campo = QStringLiteral("CODIGO"), .coluna = 0, .titulo = QStringLiteral("Codigo")},
                    {.campo = QStringLiteral("TIPO"),
                     .coluna = 9,
                     .titulo = QStringLiteral("Tipo"),
                     .colunaTitulo = 8,
                     .valorGravado = true},
                    {.campo = QStringLiteral("NOME"), .coluna = 14, .titulo = QStringLiteral("Nome")},
                    {.campo = QStringLiteral("PERCDESC"),
                     .coluna = 65,
                     .titulo = QStringLiteral("Percentual.Contrato"),
                     .colunaTitulo = 56},
                    {.campo = QStringLiteral("TELEFONE"), .coluna = 77, .titulo = QStringLiteral("Telefone")},
                    {.campo = QStringLiteral("CONTATO"), .coluna = 94, .titulo = QStringLiteral("Contato")},
                    {.campo = QStringLiteral("CODCLIENTE"),
                     .coluna = 3,
                     .titulo = QStringLiteral("Codigo.Cliente"),
                     .linha = 1,
                     .colunaTitulo = 0},
                    {.campo = QStringLiteral("CODCLIENTE"),
                     .coluna = 16,
                     .titulo = QStringLiteral("Nome.Cliente"),
                     .tamanho = 60,
                     .linha = 1,
                     .pesquisa = &pesquisaClientes()},
                    {.campo = QStringLiteral("OBSERVACAO"),
                     .coluna = 78,
                     .titulo = QStringLiteral("Observacao"),
                     .linha = 1}},
        .linhaEntreRegistros = true,
    };
    return l;
}

const shell::ListaCadastro &listaFretes()
{
    static const shell::ListaCadastro l{
        .titulo = QStringLiteral("Listagem de Fretes"),
        .largura = 80,
        .colunas = {{.campo = QStringLiteral("CODLOCAL"),
                     .coluna = 1,
                     .titulo = QStringLiteral("Codigo"),
                     .tamanho = 6,
                     .colunaTitulo = 0},
                    {.campo = QStringLiteral("DESCRICAO"),
                     .coluna = 8,
                     .titulo = QStringLiteral("Descricao"),
                     .tamanho = 60,
                     .colunaTitulo = 33},
                    {.campo = QStringLiteral("FRETE"), .coluna = 70, .titulo = QStringLiteral("Frete")}},
        .ordem = {QStringLiteral("DESCRICAO")},
    };
    return l;
}

QString proximoFrete(db::Conexao &c)
{
    // The first location of an empty table is "000".
    const auto r = c.consultar(QStringLiteral("SELECT MAX(CODLOCAL) AS M FROM TBFRETE"));
    if (r.vazio() || r.primeira().nulo(u"M"))
        return QStringLiteral("000");
    return shell::FZeroEsquerda(QString::number(r.primeira().texto(u"M").trimmed().toLongLong() + 1), 3);
}

} // namespace

const DescricaoCadastro &descricaoAdministradoras()
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("FCdAdmCC"),
        .titulo = QStringLiteral("Cadastro de Administradoras de Cartão/Convênios"),
        .tabela = QStringLiteral("CARTCON"),
        .entidade = QStringLiteral("Administradora;a"),
        .chave = codigo("CODIGO", 4, "Código"),
        .campos =
            {
                exigido(listado(texto("TIPO", 1, "Tipo"), {QStringLiteral("1"), QStringLiteral("2")},
                                {QStringLiteral("Adm. de cartão - 1"), QStringLiteral("Convênios - 2")}),
                        "Informe o tipo da administradora!"),
                lado(exigido(maiusculo(texto("NOME", 40, "Nome")), shell::kMsgNomeEmBranco)),
                tipo(TipoCampo::Valor, "PERCDESC", "Taxa de Contrato"),
                lado(digitos(texto("TELEFONE", 15, "Telefone"))),
                lado(maiusculo(texto("CONTATO", 30, "Contato"))),
                marca("CREDAUTO", "Débito Aut."),
                exigido(comMensagem(pesquisa("CODCLIENTE", 8, "Cliente", pesquisaClientes()),
                                    shell::kMsgClienteNaoCadastrado),
                        "Cliente não pode ficar em branco!"),
                inteiro("DIAVENCIMENTO", 2, "Dia de Vencimento"),
                lado(
                    comMensagem(pesquisa("CODPRAZO", 3, "Prazo Pgto.", pesquisaPrazos()), "Prazo inválido!")),
                lado(inteiro("DIASCOMPENSACAO", 4, "Dias Compen")),
                tipo(TipoCampo::Valor, "OUTRASTXS", "Tx. Remessa"),
                lado(tipo(TipoCampo::Valor, "VLRCOMPROVANTE", "Tx. Comprovante")),
                comMensagem(pesquisa("CODBANCO", 4, "Banco", pesquisaBancos()), "Banco inválido!"),
                digitos(texto("CODAGEN", 5, "Agência")), // its list and the account's on a row of their own
                lado(texto("CONTA", 15, "Conta")),
                comMensagem(pesquisa("CONTACXA", 7, "Conta Caixa", pesquisaContasCaixa()),
                            "Conta caixa não cadastrada ou inválida!"),
                lado(comMensagem(pesquisa("CENTROCUSTO", 7, "Centro Custo", pesquisaCentrosCusto()),
                                 "Centro de custo não cadastrado ou inválido!")),
                comMensagem(
                    pesquisa("CONTACXARETENCAO", 7, "Conta Caixa de Retenção:", pesquisaContasCaixa()),
                    "Conta caixa não cadastrada ou inválida!"),
                listado(inteiro("BANDEIRA", 1, "Bandeira"),
                        {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                         QStringLiteral("4")},
                        {QStringLiteral("Nenhuma"), QStringLiteral("RedeCard / VisaNet / American Express"),
                         QStringLiteral("TecBan"), QStringLiteral("HiperCard"), QStringLiteral("Novartis")}),
                lado(marca("CARTAODEBITO", "Cartão de Débito")),
                lado(marca("DESATIVADO", "Desativado")),
                maiusculo(texto("OBSERVACAO", 60, "Observação")),
            },
        .mensagens = {.chaveEmBranco = QStringLiteral("O código da administradora não pode ficar em branco!"),
                      .chaveJaCadastrada = QStringLiteral("Código de administradora já cadastrado!"),
                      .chaveNaoCadastrada = QStringLiteral("Código de administradora não cadastrado!"),
                      .tabelaVazia = QStringLiteral("Não existem administradoras cadastradas!"),
                      .confirmaExclusao = shell::kMsgConfirmaExclusao,
                      .tabelaVaziaPorModo = {{QStringLiteral("P"),
                                              QStringLiteral(
                                                  "Não existem carteiras e convênios cadastrados!")}},
                      .erroBanco = {{QStringLiteral("I"),
                                     QStringLiteral("Atenção: Ocorreu um erro ao fazer a inclusão da "
                                                    "administradora : \r")},
                                    {QStringLiteral("A"),
                                     QStringLiteral("Atenção: Ocorreu um erro ao fazer a inclusão da "
                                                    "administradora : \r")}}},
        .lista = &listaAdministradoras(),
        .excluiNaPesquisa = true,
        .propoeCodigo = true,
        .validaRegistro = FValidaAdministradora,
        .registraMudanca = integraAdministradora,
    };
    return d;
}

const DescricaoCadastro &descricaoFretes()
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("FCdTbFret"),
        .titulo = QStringLiteral("Cadastro de Fretes"),
        .tabela = QStringLiteral("TBFRETE"),
        .entidade = QStringLiteral("Frete;o"),
        .chave = codigo("CODLOCAL", 3, "Código"),
        .campos = {exigido(maiusculo(texto("DESCRICAO", 60, "Descrição")), shell::kMsgDescricaoEmBrancoPonto),
                   tipo(TipoCampo::Valor, "FRETE", "Frete")},
        .mensagens =
            {.chaveEmBranco = QStringLiteral("O campo do Código não pode ficar em branco."),
             .chaveJaCadastrada = QStringLiteral("Código já Cadastrado."),
             .chaveNaoCadastrada = shell::kMsgCodigoNaoCadastradoPonto,
             .tabelaVazia = QStringLiteral("Não existe nenhuma classificação cadastrado."),
             .confirmaExclusao = QStringLiteral("Confirma exclusão do frete?"),
             .tabelaVaziaPorModo =
                 {{QStringLiteral("A"), QStringLiteral("Não existe nenhuma classificação cadastrada.")},
                  {QStringLiteral("E"), QStringLiteral("Não existe nenhum classificação cadastrado.")},
                  {QStringLiteral("P"), QStringLiteral("Não existe nenhum classificação cadastrado.")}}},
        .lista = &listaFretes(),
        .excluiNaPesquisa = true,
        .ordemPesquisa = QStringLiteral("DESCRICAO"),
        .buscaPesquisa = DescricaoCadastro::BuscaPesquisa::MaisProxima,
        .propoeCodigo = true,
        .proximoCodigo = [](db::Conexao &c, const shell::Sessao &) { return proximoFrete(c); },
        .validaRegistro = validaFrete,
        .registraMudanca = integraFrete,
    };
    return d;
}

bool FRetencaoEmUso(db::Conexao &conexao)
{
    return existe(conexao,
                  QStringLiteral("SELECT FIRST 1 1 AS X FROM PARAREC WHERE TIPOLANRETENCAO IS NOT NULL AND "
                                 "TRIM(TIPOLANRETENCAO) <> ''"),
                  {});
}

shell::Recusa FValidaAdministradora(db::Conexao &conexao, const DescricaoCadastro &, RegistroCadastro &r)
{
    if (!vazio(r, "CODIGO"))
        r[QStringLiteral("CODIGO")] = shell::FZeroEsquerda(textoDe(r, "CODIGO"), 4);
    if (vazio(r, "NOME"))
        return recusa(shell::kMsgNomeEmBranco, "NOME");
    if (const auto taxa = numero(r, "PERCDESC")) {
        if (taxa->negativo())
            return recusa("Percentual de contrato não pode ser menor que zero!", "PERCDESC");
        if (*taxa >= Decimal(100))
            return recusa("Percentual de contrato deve ser menor que 100%!", "PERCDESC");
    }
    const auto dia = numero(r, "DIAVENCIMENTO");
    if (dia && *dia > Decimal(31))
        return recusa("Dia inválido!", "DIAVENCIMENTO");
    const bool temDia = dia && dia->sinal() > 0;
    // A fixed due day or compensation days take the place of a term.
    if (temDia || !vazio(r, "DIASCOMPENSACAO"))
        r[QStringLiteral("CODPRAZO")] = db::Nulo;
    if (!vazio(r, "CODPRAZO")) {
        const QString prazo = shell::FZeroEsquerda(textoDe(r, "CODPRAZO"), 3);
        if (!cadastros::FCondicaoCadastrada(conexao, prazo))
            return recusa("Prazo inválido!", "CODPRAZO");
        r[QStringLiteral("CODPRAZO")] = prazo;
    }
    if (vazio(r, "CODCLIENTE"))
        return recusa("Cliente não pode ficar em branco!", "CODCLIENTE");
    const QString cliente = shell::FZeroEsquerda(textoDe(r, "CODCLIENTE"), 8);
    if (!clientes::leCliente(conexao, cliente))
        return recusa(shell::kMsgClienteNaoCadastrado, "CODCLIENTE");
    r[QStringLiteral("CODCLIENTE")] = cliente;
    if (vazio(r, "TIPO"))
        return recusa("Informe o tipo da administradora!", "TIPO");
    if (textoDe(r, "TIPO") != QLatin1String("1"))
        r[QStringLiteral("TIPO")] = QStringLiteral("2");
    r[QStringLiteral("TELEFONE")] =
        vazio(r, "TELEFONE") ? db::Valor{} : db::Valor{shell::FSomenteNumeros(textoDe(r, "TELEFONE"))};
    if (!vazio(r, "CODBANCO")) {
        const QString banco = shell::FZeroEsquerda(textoDe(r, "CODBANCO"), 4);
        r[QStringLiteral("CODBANCO")] = banco;
        if (!vazio(r, "CODAGEN")) {
            const QString agencia = shell::FZeroEsquerda(textoDe(r, "CODAGEN"), 5);
            r[QStringLiteral("CODAGEN")] = agencia;
            if (!existe(conexao,
                        QStringLiteral("SELECT 1 AS X FROM AGENCIA WHERE CODBANCO = :B AND CODAGEN = :A"),
                        {{QStringLiteral("B"), banco}, {QStringLiteral("A"), agencia}}))
                return recusa("Agência inválida!", "CODAGEN");
            if (!vazio(r, "CONTA") &&
                !existe(conexao,
                        QStringLiteral(
                            "SELECT 1 AS X FROM CONTAS WHERE CODBANCO = :B AND CODAGEN = :A AND CONTA = :C"),
                        {{QStringLiteral("B"), banco},
                         {QStringLiteral("A"), agencia},
                         {QStringLiteral("C"), textoDe(r, "CONTA")}}))
                return recusa("Conta inválida!", "CONTA");
        }
    }
    if (!FRetencaoEmUso(conexao)) {
        r[QStringLiteral("CONTACXARETENCAO")] = db::Nulo;
    } else if (vazio(r, "CONTACXARETENCAO")) {
        return recusa("A conta caixa de retenção é obrigatória!\rFavor informar uma conta caixa de retenção.",
                      "CONTACXARETENCAO");
    } else if (!existe(conexao, QStringLiteral("SELECT 1 AS X FROM PCONTAS WHERE CONTACX = :C AND DC = 'D'"),
                       {{QStringLiteral("C"), textoDe(r, "CONTACXARETENCAO")}})) {
        return recusa("Conta caixa não cadastrada ou inválida!", "CONTACXARETENCAO");
    }
    for (const char *marca : {"CREDAUTO", "CARTAODEBITO", "DESATIVADO"})
        if (textoDe(r, marca) != QLatin1String("S"))
            r[QLatin1String(marca)] = QStringLiteral("N");
    // A debit card is a card administrator's.
    if (textoDe(r, "TIPO") == QLatin1String("2"))
        r[QStringLiteral("CARTAODEBITO")] = QStringLiteral("N");
    if (vazio(r, "BANDEIRA"))
        r[QStringLiteral("BANDEIRA")] = std::int64_t(0);
    return {};
}

QString FValidaVencimento(const RegistroCadastro &r)
{
    const auto dia = numero(r, "DIAVENCIMENTO");
    const auto dias = numero(r, "DIASCOMPENSACAO");
    if ((!dia || dia->sinal() <= 0) && (!dias || dias->sinal() <= 0) && vazio(r, "CODPRAZO"))
        return QStringLiteral("É necessário informar dia de vencimento ou prazo ou dias de compensação.");
    return {};
}

Decimal FTaxaArmazenada(const Decimal &percentual)
{
    return percentual / Decimal(100);
}

Decimal FTaxaMostrada(const Decimal &armazenada)
{
    return (armazenada * Decimal(100)).normalizado();
}

namespace {

std::optional<Decimal> decimalDigitado(const QString &texto)
{
    if (texto.trimmed().isEmpty())
        return Decimal(0);
    return shell::FLeNumeroDigitado(texto, 2);
}

// A typed reduced code among the accounting accounts of that nature ("C" credit, "D" debit).
QString validaConta(db::Conexao &conexao, const QString &texto, const char *natureza,
                    const QString &naoNumerico)
{
    if (texto.trimmed().isEmpty())
        return {};
    bool ok = false;
    const int conta = texto.trimmed().toInt(&ok);
    if (!ok)
        return naoNumerico;
    if (!existe(conexao,
                QStringLiteral("SELECT 1 AS X FROM CONTACT WHERE CONTAREDU = :C AND ANALSINT = 'A' AND "
                               "NATLANCAMENTOS IN (:N, 'I')"),
                {{QStringLiteral("C"), std::int64_t(conta)}, {QStringLiteral("N"), QLatin1String(natureza)}}))
        return fornecedores::kMsgContaNaoCadastrada;
    return {};
}

db::Valor contaOuNulo(const QString &texto)
{
    return texto.trimmed().isEmpty() ? db::Nulo : db::Valor{std::int64_t(texto.trimmed().toInt())};
}

} // namespace

QString FValidaComplemento(db::Conexao &conexao, const ComplementoAdministradora &c, QString &campo)
{
    campo = QStringLiteral("TAXA");
    const auto taxa = decimalDigitado(c.taxaAntecipacao);
    if (!taxa)
        return QStringLiteral("Taxa mensal de juros para antecipação inválida!");
    if (taxa->negativo())
        return QStringLiteral("Taxa mensal de juros para antecipação não pode ser menor que zero.");
    if (*taxa > Decimal(20))
        return QStringLiteral("Taxa mensal de juros para antecipação não pode ser superior a 20%.");
    campo = QStringLiteral("CREDITO");
    if (QString e = validaConta(conexao, c.contaCredito, "C", "Conta Inválida (caracteres não numéricos)!");
        !e.isEmpty())
        return e;
    campo = QStringLiteral("DEBITO");
    if (QString e = validaConta(conexao, c.contaDebito, "D", fornecedores::kMsgContaNaoNumerica);
        !e.isEmpty())
        return e;
    campo.clear();
    return {};
}

ComplementoAdministradora FLeComplemento(db::Conexao &conexao, const QString &codEmpresa,
                                         const QString &codigo)
{
    ComplementoAdministradora c;
    const auto t =
        conexao.consultar(QStringLiteral("SELECT TAXAMENSALANTECIP AS T FROM CARTCON WHERE CODIGO = :C"),
                          {{QStringLiteral("C"), codigo}});
    if (!t.vazio() && !t.primeira().nulo(u"T"))
        c.taxaAntecipacao = FTaxaMostrada(t.primeira().decimal(u"T")).texto(2, QLatin1Char(','));
    const auto r = conexao.consultar(
        QStringLiteral("SELECT CONTAREDUCRE AS C, CONTAREDUDEB AS D FROM COMPCARTCON "
                       "WHERE CODEMPRESA = :CodEmpresa AND CODCARTCON = :CodCartCon"),
        {{QStringLiteral("CodEmpresa"), codEmpresa}, {QStringLiteral("CodCartCon"), codigo}});
    if (!r.vazio()) {
        c.contaCredito = r.primeira().texto(u"C").trimmed();
        c.contaDebito = r.primeira().texto(u"D").trimmed();
    }
    return c;
}

void PGravaComplemento(db::Conexao &conexao, const QString &codEmpresa, const QString &codigo,
                       const ComplementoAdministradora &c)
{
    shell::exigeTransacao(conexao, QStringLiteral("PGravaComplemento"));
    const auto taxa = decimalDigitado(c.taxaAntecipacao);
    conexao.executar(
        QStringLiteral("UPDATE CARTCON SET TAXAMENSALANTECIP = :T WHERE CODIGO = :C"),
        {{QStringLiteral("T"), FTaxaArmazenada(taxa.value_or(Decimal(0)))}, {QStringLiteral("C"), codigo}});
    const db::ListaParametros chave{{QStringLiteral("E"), codEmpresa}, {QStringLiteral("C"), codigo}};
    try {
        if (c.contaCredito.trimmed().isEmpty() && c.contaDebito.trimmed().isEmpty()) {
            conexao.executar(
                QStringLiteral("DELETE FROM COMPCARTCON WHERE CODEMPRESA = :E AND CODCARTCON = :C"), chave);
            return;
        }
        const db::ListaParametros valores{{QStringLiteral("E"), codEmpresa},
                                          {QStringLiteral("C"), codigo},
                                          {QStringLiteral("CRE"), contaOuNulo(c.contaCredito)},
                                          {QStringLiteral("DEB"), contaOuNulo(c.contaDebito)}};
        if (conexao.executar(QStringLiteral("UPDATE COMPCARTCON SET CONTAREDUCRE = :CRE, CONTAREDUDEB = :DEB "
                                            "WHERE CODEMPRESA = :E AND CODCARTCON = :C"),
                             valores) == 0)
            conexao.executar(QStringLiteral("INSERT INTO COMPCARTCON (CODEMPRESA, CODCARTCON, CONTAREDUCRE, "
                                            "CONTAREDUDEB) VALUES (:E, :C, :CRE, :DEB)"),
                             valores);
    } catch (const std::exception &) {
        throw shell::ErroNegocio(QStringLiteral("Erro ao atualizar Contas Contabeis"));
    }
}

QString FNormalizaCodigoFrete(const QString &texto, QString &erro)
{
    erro.clear();
    const QString t = texto.trimmed();
    if (t.isEmpty()) {
        erro = QStringLiteral("O campo do Código não pode ficar em branco.");
        return {};
    }
    if (!shell::FSoDigitos(t)) {
        erro = QStringLiteral("Código inválido.");
        return {};
    }
    return shell::FZeroEsquerda(t, 3);
}

} // namespace fornecedores
