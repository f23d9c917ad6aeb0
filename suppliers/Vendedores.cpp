#include "Vendedores.h"
#include "Convenios.h"

#include "Fornecedores.h"

#include "clients/Cep.h"
#include "registers/AcessoCadastros.h"
#include "registers/CamposCadastro.h"
#include "shell/cadastro/ListaCadastro.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/db/TextosGravados.h"
#include "shell/db/Transacoes.h"
#include "shell/financeiro/Integracao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/ValidaDocumentos.h"
#include "suppliers/MensagensFornecedores.h"

#include <QTime>

#include <set>

namespace fornecedores {

using shell::CampoCadastro;
using shell::DescricaoCadastro;
using shell::RegistroCadastro;
using shell::TipoCampo;
using namespace cadastros::campos;

namespace {

QString primeiroTexto(db::Conexao &c, const QString &sql, const char *coluna)
{
    const db::Resultado r = c.consultar(sql);
    return r.vazio() ? QString() : r.primeira().texto(QString::fromLatin1(coluna)).trimmed();
}

const shell::PesquisaCampo &pesquisaPracas()
{
    static const shell::PesquisaCampo p{QStringLiteral("PRACTRA"), QStringLiteral("CODPRACA"),
                                        QStringLiteral("DESCRICAO")};
    return p;
}

const shell::PesquisaCampo &pesquisaRotas()
{
    static const shell::PesquisaCampo p{QStringLiteral("ROTAS"), QStringLiteral("CODROTA"),
                                        QStringLiteral("NOMEROTA")};
    return p;
}

// The document and the state are refused when left with Enter, each on its own.
shell::Recusa verificaDocumento(db::Conexao &c, const RegistroCadastro &r, const QString &modo);

std::vector<CampoCadastro> camposVendedor()
{
    std::vector<CampoCadastro> v{
        exigido(maiusculo(texto("NOME", 40, "Nome")), "O nome do vendedor não pode ficar em branco!"),
        lado(listado(tipo(TipoCampo::Texto, "TIPOVENDEDOR", "Tipo"), {"V", "A", "C", "S", "R"},
                     {"Vendedor", "Atendente", "Colaboradores", "Supervisor", "Rede"})),
        lado(listado(tipo(TipoCampo::Texto, "ATIVO", "Situação"), {"S", "N"}, {"Ativo", "Desativado"})),
        verificado(
            exigido(tipo(TipoCampo::Documento, "CGCCPF", "CNPJ/CPF"), "O CNPJ/CPF não pode ficar em branco!"),
            verificaDocumento),
        lado(maiusculo(texto("INSCEST", 15, "Insc. Est."))),
        lado(maiusculo(texto("RG", 15, "RG"))),
        maiusculo(texto("ENDERECO", 50, "Endereço")),
        lado(maiusculo(texto("BAIRRO", 30, "Bairro"))),
        estadoCadastrado(exigido(texto("ESTADO", 2, "Estado"), fornecedores::kMsgEstadoEmBranco),
                         fornecedores::kMsgEstadoNaoCadastrado),
        lado(comMensagem(pesquisa("CODCIDADE", 5, "Cidade", pesquisaCidades()),
                         fornecedores::kMsgCodigoCidadeNaoCadastrado)),
        lado(tipo(TipoCampo::Cep, "CEP", "CEP")),
        texto("TELEFONE", 15, "Telefone"),
        lado(texto("EMAIL", 60, "E-mail")),
        tipo(TipoCampo::Valor, "COMISSAO", "Comissão %"),
        lado(texto("HORAINI", 6, "Início do almoço")),
        lado(texto("HORAFIM", 6, "Fim do almoço")),
        comMensagem(pesquisa("CODSUPERVISOR", 4, "Supervisor", pesquisaVendedores()),
                    "Supervisor não cadastrado!"),
        lado(comMensagem(pesquisa("CODFORNEC", 6, "Fornecedor", pesquisaFornecedores()),
                         fornecedores::kMsgCodigoFornecedorNaoCadastrado)),
        comMensagem(pesquisa("CODEMPRESA", 2, "Filial", pesquisaFiliais()), shell::kMsgFilialNaoCadastrada),
        lado(comMensagem(pesquisa("CODPRACA", 4, "Praça", pesquisaPracas()),
                         "Código da praça não está cadastrado!")),
        texto("SENHATRANSF", 8, "Senha"),
        lado(texto("SENHAFARMPOP", 8, "Senha  Famácia Popular")),
        lado(texto("CODBARRASVEND", 13, "Código de barras")),
        lado(marca("MUDAPRECOPDV", "Pode Mudar Preço")),
    };
    std::vector<CampoCadastro> rotas;
    for (int i = 1; i <= 10; ++i) {
        const QByteArray campo = i == 1 ? QByteArray("CODROTA") : "CODROTA" + QByteArray::number(i);
        const QByteArray rotulo = "Rota " + QByteArray::number(i);
        CampoCadastro c = comMensagem(pesquisa(campo.constData(), 5, rotulo.constData(), pesquisaRotas()),
                                      shell::kMsgRotaNaoCadastrada);
        c.aoLado = i % 3 != 1;
        rotas.push_back(c);
    }
    return juntos({v, grupo("Rotas", rotas)});
}

// The layout of "Relatorio Vendedor"; the form prints it filtered by route and activity.
const shell::ListaCadastro &listaVendedores()
{
    using shell::ColunaLista;
    static const shell::ListaCadastro l{
        .titulo = QStringLiteral("Relatorio Vendedor"),
        .largura = 160,
        .colunas =
            {ColunaLista{
                 .campo = QStringLiteral("CODVENDEDOR"), .coluna = 0, .titulo = QStringLiteral("Código")},
             {.campo = QStringLiteral("NOME"),
              .coluna = 5,
              .titulo = QStringLiteral("Nome"),
              .tamanho = 35,
              .colunaTitulo = 7},
             {.campo = QStringLiteral("ENDERECO"),
              .coluna = 41,
              .titulo = QStringLiteral("Endereco"),
              .tamanho = 42},
             {.campo = QStringLiteral("BAIRRO"),
              .coluna = 84,
              .titulo = QStringLiteral("Bairro"),
              .colunaTitulo = 87},
             {.campo = QStringLiteral("ESTADO"),
              .coluna = 119,
              .titulo = QStringLiteral("Estado"),
              .colunaTitulo = 114},
             {.campo = QStringLiteral("CODCIDADE"),
              .coluna = 125,
              .titulo = QStringLiteral("CodCid"),
              .colunaTitulo = 124},
             {.campo = QStringLiteral("CODROTA"),
              .coluna = 131,
              .titulo = QStringLiteral("CodRota"),
              .colunaTitulo = 133},
             {.campo = QStringLiteral("CODCIDADE"),
              .coluna = 0,
              .titulo = QStringLiteral("Cidade"),
              .linha = 1,
              .pesquisa = &pesquisaCidades()},
             {.campo = QStringLiteral("CEP"), .coluna = 41, .titulo = QStringLiteral("CEP"), .linha = 1},
             {.campo = QStringLiteral("TELEFONE"),
              .coluna = 84,
              .titulo = QStringLiteral("Telefone"),
              .linha = 1,
              .colunaTitulo = 87},
             {.campo = QStringLiteral("COMISSAO"),
              .coluna = 121,
              .titulo = QStringLiteral("Comissao"),
              .linha = 1,
              .colunaTitulo = 114},
             {.campo = QStringLiteral("CODROTA"),
              .coluna = 131,
              .titulo = QStringLiteral("Nome.Rota"),
              .linha = 1,
              .colunaTitulo = 133,
              .pesquisa = &pesquisaRotas()}},
        .linhaEntreRegistros = true,
    };
    return l;
}

// The row check of the register's description: the seller is new when its code has no row.
shell::Recusa validaDescricao(db::Conexao &c, const DescricaoCadastro &d, RegistroCadastro &r)
{
    const QString codigo = textoDe(r, d.chave.campo);
    const bool inclusao =
        codigo.isEmpty() || c.consultar(QStringLiteral("SELECT 1 FROM VENDEND WHERE CODVENDEDOR = :P"),
                                        {{QStringLiteral("P"), codigo}})
                                .vazio();
    return FValidaVendedor(c, FCarregaParametrosVendedor(c), r, inclusao);
}

QString textoValor(const RegistroCadastro &r, const char *campo)
{
    return textoDe(r, campo);
}

void define(RegistroCadastro &r, const char *campo, const QString &valor)
{
    r[QLatin1String(campo)] = valor.isEmpty() ? db::Nulo : db::Valor(valor);
}

// The stored row of the seller, when it has one.
std::optional<db::Linha> armazenado(db::Conexao &c, const QString &codigo)
{
    if (codigo.isEmpty())
        return std::nullopt;
    const db::Resultado r = c.consultar(QStringLiteral("SELECT * FROM VENDEND WHERE CODVENDEDOR = :P"),
                                        {{QStringLiteral("P"), codigo}});
    if (r.vazio())
        return std::nullopt;
    return r.primeira();
}

// The document: its length gives the person type, its check digits and its uniqueness among the
// sellers (a repeat only warned of when PARAFAT.BloqueiaCpfCgc is "1"); stored as its digits.
shell::Recusa recusaDoDocumento(db::Conexao &conexao, const ParametrosVendedor &p, RegistroCadastro &r,
                                const std::optional<db::Linha> &guardado, QStringList &avisos)
{
    const QString codigo = textoValor(r, "CODVENDEDOR");
    const QString documento = shell::digitosDocumento(textoValor(r, "CGCCPF"));
    if (documento.isEmpty())
        return shell::recusaDoRegistro(QStringLiteral("O CNPJ/CPF não pode ficar em branco!"),
                                       QStringLiteral("CGCCPF"));
    if (documento.size() != 11 && documento.size() != 14)
        return shell::recusaDoRegistro(fornecedores::kMsgCnpjCpfIncompleto, QStringLiteral("CGCCPF"));
    const QString pessoa = documento.size() == 11 ? QStringLiteral("F") : QStringLiteral("J");
    if (!shell::FValidaCpfCnpj(documento, pessoa))
        return shell::recusaDoRegistro(pessoa == u"F" ? shell::kMsgCpfInvalidoMaiusculo
                                                      : shell::kMsgCgcInvalido,
                                       QStringLiteral("CGCCPF"));
    define(r, "CGCCPF", documento);
    const bool mudouDocumento = !guardado || guardado->texto(u"CGCCPF").trimmed() != documento;
    if (mudouDocumento &&
        !conexao
             .consultar(QStringLiteral("SELECT CODVENDEDOR FROM VENDEND WHERE CGCCPF = :PCGCCPF AND "
                                       "CODVENDEDOR <> :PCODIGO"),
                        {{QStringLiteral("PCGCCPF"), documento}, {QStringLiteral("PCODIGO"), codigo}})
             .vazio()) {
        if (p.bloqueiaCpfCgc.trimmed() != u"1")
            return shell::recusaDoRegistro(QStringLiteral("CPF/CNPJ já cadastrado!"),
                                           QStringLiteral("CGCCPF"));
        avisos << QStringLiteral("CPF/CNPJ já cadastrado!");
    }
    return {};
}

shell::Recusa verificaDocumento(db::Conexao &c, const RegistroCadastro &r, const QString &modo)
{
    RegistroCadastro copia = r;
    if (shell::digitosDocumento(textoValor(copia, "CGCCPF")).isEmpty())
        return {}; // the required rule speaks at Ok
    const std::optional<db::Linha> guardado =
        modo == u"I" ? std::nullopt : armazenado(c, textoValor(copia, "CODVENDEDOR"));
    QStringList avisos; // a repeat allowed is warned of once, at Ok
    return recusaDoDocumento(c, FCarregaParametrosVendedor(c), copia, guardado, avisos);
}

} // namespace

ParametrosVendedor FCarregaParametrosVendedor(db::Conexao &conexao)
{
    ParametrosVendedor p;
    p.mascaraTelefone =
        primeiroTexto(conexao, QStringLiteral("SELECT MASCARATELEFONE FROM PARACAD"), "MASCARATELEFONE");
    p.farmaciaPopular = primeiroTexto(conexao, QStringLiteral("SELECT CONTROLAFARMACIAPOPULAR FROM PARACAD"),
                                      "CONTROLAFARMACIAPOPULAR") == u"S";
    p.bloqIeInv =
        primeiroTexto(conexao, QStringLiteral("SELECT BLOQIEINVCLI FROM PARACAD"), "BLOQIEINVCLI") == u"S";
    p.bloqueiaCpfCgc =
        primeiroTexto(conexao, QStringLiteral("SELECT BLOQUEIACPFCGC FROM PARAFAT"), "BLOQUEIACPFCGC");
    p.redeMarketing = primeiroTexto(conexao, QStringLiteral("SELECT NETWORKMARKETING FROM PARAPDV"),
                                    "NETWORKMARKETING") == u"S";
    p.usaPrecoVendedor = primeiroTexto(conexao, QStringLiteral("SELECT USAPRECODOVENDEDOR FROM PARAPDV"),
                                       "USAPRECODOVENDEDOR") == u"S";
    p.metas = shell::FExisteTabela(conexao, QStringLiteral("METAVENDEDOR")) &&
              !shell::FExisteTabela(conexao, QStringLiteral("CONTRATOSTELEFONIA")) &&
              !shell::FExisteTabela(conexao, QStringLiteral("CONTESTACAO")) &&
              !shell::FExisteTabela(conexao, QStringLiteral("CONTESTACAOITEM"));
    return p;
}

const QStringList &legendasPrecoVendedor()
{
    static const QStringList l{QStringLiteral("Preço 1"),     QStringLiteral("Preço 2"),
                               QStringLiteral("Preço 3"),     QStringLiteral("Preço 4"),
                               QStringLiteral("Preço Médio"), QStringLiteral("Preço Custo")};
    return l;
}

const QStringList &codigosPrecoVendedor()
{
    static const QStringList c{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                               QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("6")};
    return c;
}

namespace {

// Inclusions and alterations reach the integration through PGravaVendedor; the deletion is the
// register's own, in its transaction before the row goes.
void integraExclusao(db::Conexao &conexao, const shell::Sessao &sessao, const DescricaoCadastro &,
                     const RegistroCadastro &r, const QString &acao)
{
    if (acao == QLatin1String("E") && sessao.UsarIntegracao)
        shell::PGravaMvInteg(conexao, QStringLiteral("Vendend"),
                             textoValor(r, "CODVENDEDOR") + QLatin1Char(';'), QStringLiteral("E"), {},
                             QStringLiteral("Vendedor"));
}

} // namespace

const DescricaoCadastro &descricaoVendedores()
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("FCdVende"),
        .titulo = QStringLiteral("Cadastro de Vendedores"),
        .tabela = QStringLiteral("VENDEND"),
        .entidade = QStringLiteral("Vendedor;o"),
        .chave = codigo("CODVENDEDOR", 4, "Código"),
        .chaveDigitada = false,
        .campos = camposVendedor(),
        .mensagens = {.chaveEmBranco = shell::kMsgCodigoEmBranco,
                      .chaveJaCadastrada = shell::kMsgCodigoJaCadastrado,
                      .chaveNaoCadastrada = shell::kMsgCodigoNaoCadastrado,
                      .tabelaVazia = QStringLiteral("Não existem vendedores cadastrados!"),
                      .confirmaExclusao = QStringLiteral("Confirma a exclusão deste vendedor?"),
                      .tabelaVaziaPorModo = {{QStringLiteral("N"),
                                              QStringLiteral("Não existem vendedores cadastrados!")}}},
        .lista = &listaVendedores(),
        .excluiNaPesquisa = true,
        .ordemPesquisa = QStringLiteral("NOME"),
        .buscaPesquisa = DescricaoCadastro::BuscaPesquisa::ComecaCom,
        .propoeCodigo = true,
        .validaRegistro = validaDescricao,
        .registraMudanca = integraExclusao,
        // A city or work area missing from its register is added there without leaving the seller.
        .botoes = {{.nome = QStringLiteral("BtIncluiCidade"),
                    .legenda = QStringLiteral("+"),
                    .dica = QStringLiteral("Inclui cidade"),
                    .quando = shell::BotaoCadastro::Quando::Sempre,
                    .aoLadoDe = QStringLiteral("CODCIDADE")},
                   {.nome = QStringLiteral("BtIncluiPraca"),
                    .legenda = QStringLiteral("+"),
                    .dica = QStringLiteral("Inclui Praçaa"),
                    .quando = shell::BotaoCadastro::Quando::Sempre,
                    .aoLadoDe = QStringLiteral("CODPRACA")}},
    };
    return d;
}

bool FInstalacaoKvz(const shell::Sessao &sessao)
{
    return sessao.variante(QLatin1String(VarianteInstalacaoKvz)) ||
           sessao.NomeEmpresaPrincipal.trimmed() == u"KVZ INFORMATICA";
}

std::optional<QString> FNormalizaHora(const QString &texto)
{
    QString t = texto.trimmed();
    t.replace(QLatin1Char('_'), QLatin1Char(' '));
    QStringList partes = t.split(QLatin1Char(':'));
    if (partes.size() == 1 && !t.contains(QLatin1Char(':'))) {
        // Typed without separators: two digits per part.
        const QString d = t.remove(QLatin1Char(' '));
        partes = {d.mid(0, 2), d.mid(2, 2), d.mid(4, 2)};
    }
    if (partes.size() > 3)
        return std::nullopt;
    while (partes.size() < 3)
        partes << QString();
    int valores[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        // The mask keeps each digit in its place: a blank after a digit is a zero.
        QString p = partes[i];
        while (p.size() < 2)
            p += QLatin1Char(' ');
        p.replace(QLatin1Char(' '), QLatin1Char('0'));
        if (p.size() != 2)
            return std::nullopt;
        bool ok = false;
        valores[i] = p.toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    const QTime hora(valores[0], valores[1], valores[2]);
    if (!hora.isValid())
        return std::nullopt;
    return hora.toString(QStringLiteral("HHmmss"));
}

bool FSupervisorForaDaRede(db::Conexao &conexao, const QString &codVendedor, const QString &codSupervisor)
{
    QString atual = codSupervisor.trimmed();
    std::set<QString> vistos;
    while (!atual.isEmpty()) {
        if (!vistos.insert(atual).second)
            return true; // a stored cycle that does not pass through this seller
        const db::Resultado r = conexao.consultar(
            QStringLiteral("SELECT CODSUPERVISOR FROM VENDEND WHERE CODVENDEDOR = :PCodVendedor"),
            {{QStringLiteral("PCodVendedor"), atual}});
        if (r.vazio())
            return true;
        const QString acima = r.primeira().texto(u"CODSUPERVISOR").trimmed();
        if (acima.isEmpty())
            return true;
        if (acima == codVendedor.trimmed())
            return false;
        atual = acima;
    }
    return true;
}

shell::Recusa FValidaVendedor(db::Conexao &conexao, const ParametrosVendedor &p, RegistroCadastro &r,
                              bool inclusao)
{
    QStringList avisos;
    const QString codigo = textoValor(r, "CODVENDEDOR");
    const std::optional<db::Linha> guardado = inclusao ? std::nullopt : armazenado(conexao, codigo);

    // Capitals (the e-mail in small letters) however the text reached the field.
    for (const char *c : {"NOME", "ENDERECO", "BAIRRO", "INSCEST", "RG"})
        if (r.count(QLatin1String(c)))
            define(r, c, textoValor(r, c).toUpper());
    if (r.count(QStringLiteral("EMAIL")))
        define(r, "EMAIL", textoValor(r, "EMAIL").toLower());
    if (shell::Recusa recusa = recusaDoDocumento(conexao, p, r, guardado, avisos); recusa.recusada())
        return recusa;
    const QString pessoa = textoValor(r, "CGCCPF").size() == 11 ? QStringLiteral("F") : QStringLiteral("J");

    if (textoValor(r, "NOME").isEmpty())
        return shell::recusaDoRegistro(QStringLiteral("O nome do vendedor não pode ficar em branco!"),
                                       QStringLiteral("NOME"), avisos);

    const QString estado = textoValor(r, "ESTADO").toUpper();
    if (estado.isEmpty())
        return shell::recusaDoRegistro(fornecedores::kMsgEstadoEmBranco, QStringLiteral("ESTADO"), avisos);
    if (!cadastros::FEstadoCadastrado(conexao, estado))
        return shell::recusaDoRegistro(fornecedores::kMsgEstadoNaoCadastrado, QStringLiteral("ESTADO"),
                                       avisos);
    define(r, "ESTADO", estado);

    const QString tipoVendedor =
        textoValor(r, "TIPOVENDEDOR").isEmpty() ? QStringLiteral("V") : textoValor(r, "TIPOVENDEDOR");
    if (tipoVendedor == u"R" && !p.redeMarketing)
        return shell::recusaDoRegistro(QStringLiteral("Tipo de vendedor inválido!"),
                                       QStringLiteral("TIPOVENDEDOR"), avisos);
    define(r, "TIPOVENDEDOR", tipoVendedor);

    const auto comissao = r.find(QStringLiteral("COMISSAO"));
    if (comissao != r.end() && !db::ehNulo(comissao->second) &&
        db::paraDecimal(comissao->second) < Decimal(0))
        return shell::recusaDoRegistro(QStringLiteral("Comissão não pode ser menor que zero!"),
                                       QStringLiteral("COMISSAO"), avisos);
    if (tipoVendedor == u"R")
        r[QStringLiteral("COMISSAO")] = Decimal(0);

    // State registration of a legal person.
    const QString ie = textoValor(r, "INSCEST").toUpper();
    if (pessoa == u"J" && !ie.contains(QLatin1String("ISENT"))) {
        if (ie.isEmpty()) {
            if (p.bloqIeInv)
                return shell::recusaDoRegistro(fornecedores::kMsgInscricaoEstadualEmBranco,
                                               QStringLiteral("INSCEST"), avisos);
            avisos << QStringLiteral("Atenção: Inscrição estadual está em branco!");
        } else if (shell::validadorInscricao(estado) && !shell::FValidaInscricaoEstadual(ie, estado)) {
            if (p.bloqIeInv)
                return shell::recusaDoRegistro(shell::kMsgInscricaoInvalidaParaEstado,
                                               QStringLiteral("INSCEST"), avisos);
            avisos << shell::kMsgInscricaoInvalidaParaEstado;
        }
    }

    for (const auto &[campo, mensagem] : {std::pair{"HORAINI", fornecedores::kMsgInicioAlmocoInvalido},
                                          std::pair{"HORAFIM", fornecedores::kMsgFimAlmocoInvalido}}) {
        const std::optional<QString> hora = FNormalizaHora(textoValor(r, campo));
        if (!hora)
            return shell::recusaDoRegistro(mensagem, QLatin1String(campo), avisos);
        define(r, campo, *hora);
    }

    const QString barras = textoValor(r, "CODBARRASVEND");
    if (!barras.isEmpty() &&
        !conexao
             .consultar(QStringLiteral("SELECT 1 FROM VENDEND WHERE CODBARRASVEND = :PCODBARRASVEND AND "
                                       "CODVENDEDOR <> :PCODIGO"),
                        {{QStringLiteral("PCODBARRASVEND"), barras}, {QStringLiteral("PCODIGO"), codigo}})
             .vazio())
        return shell::recusaDoRegistro(QStringLiteral("Código de barras já cadastrado."),
                                       QStringLiteral("CODBARRASVEND"), avisos);

    const QString supervisor = textoValor(r, "CODSUPERVISOR");
    if (!supervisor.isEmpty() &&
        conexao
            .consultar(
                QStringLiteral("SELECT 1 FROM VENDEND WHERE CODVENDEDOR = :P AND TIPOVENDEDOR IN ('S', 'R')"),
                {{QStringLiteral("P"), supervisor}})
            .vazio())
        return shell::recusaDoRegistro(QStringLiteral("Supervisor não cadastrado!"),
                                       QStringLiteral("CODSUPERVISOR"), avisos);
    if (p.redeMarketing) {
        if (!codigo.isEmpty() && !FSupervisorForaDaRede(conexao, codigo, supervisor))
            return shell::recusaDoRegistro(
                QStringLiteral("O supervisor selecionado não pode estar contido na rede deste vendedor!"),
                QStringLiteral("CODSUPERVISOR"), avisos);
        if (tipoVendedor == u"R" && textoValor(r, "CODFORNEC").isEmpty())
            return shell::recusaDoRegistro(fornecedores::kMsgFornecedorEmBranco, QStringLiteral("CODFORNEC"),
                                           avisos);
    }
    if (tipoVendedor == u"C" && textoValor(r, "SENHATRANSF").isEmpty() &&
        (!guardado || guardado->texto(u"SENHATRANSF").trimmed().isEmpty()))
        return shell::recusaDoRegistro(QStringLiteral("O campo Senha não pode ficar em branco!"),
                                       QStringLiteral("SENHATRANSF"), avisos);
    return shell::avisosDoRegistro(avisos);
}

std::vector<ComissaoNivel> FCarregaComissoesNivel(db::Conexao &conexao, const QString &codVendedor)
{
    std::vector<ComissaoNivel> v;
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT COMISSAOVALOR, COMISSAOPERCENTUAL, NIVEL FROM COMISSAONIVEL "
                                         "WHERE CODVENDEDOR = :PCodVendedor ORDER BY NIVEL"),
                          {{QStringLiteral("PCodVendedor"), codVendedor}});
    for (const db::Linha &l : r)
        v.push_back(
            {int(l.inteiro(u"NIVEL")), l.decimal(u"COMISSAOVALOR"), l.decimal(u"COMISSAOPERCENTUAL")});
    return v;
}

std::vector<ComissaoNivel> FNiveisParaEdicao(db::Conexao &conexao, const QString &codVendedor, int niveis)
{
    std::vector<ComissaoNivel> v;
    for (int n = 1; n <= niveis; ++n)
        v.push_back({n, Decimal(0), Decimal(0)});
    if (codVendedor.trimmed().isEmpty())
        return v;
    for (const ComissaoNivel &c : FCarregaComissoesNivel(conexao, codVendedor))
        if (c.nivel >= 1 && c.nivel <= niveis)
            v[std::size_t(c.nivel - 1)] = c;
    return v;
}

RegistroCadastro FImportaFornecedor(db::Conexao &conexao, const QString &codFornec)
{
    RegistroCadastro r;
    const db::Resultado f = conexao.consultar(
        QStringLiteral(
            "SELECT NOME, CGCCPF, ENDERECO, BAIRRO, CODCIDADE, CEP, ESTADO, FONE, EMAIL, INSCEST FROM "
            "FORNECE WHERE CODFORNEC = :P"),
        {{QStringLiteral("P"), shell::FZeroEsquerda(codFornec.trimmed(), 6)}});
    if (f.vazio())
        return r;
    const db::Linha &l = f.primeira();
    for (const char *c : {"NOME", "ENDERECO", "BAIRRO", "CODCIDADE", "CEP", "ESTADO", "EMAIL", "INSCEST"})
        r[QLatin1String(c)] = l.valor(QString::fromLatin1(c));
    // The seller's name column is shorter than the supplier's.
    r[QStringLiteral("NOME")] = l.texto(u"NOME").trimmed().left(40);
    r[QStringLiteral("TELEFONE")] = l.texto(u"FONE").trimmed().left(15);
    r[QStringLiteral("CGCCPF")] = shell::digitosDocumento(l.texto(u"CGCCPF"));
    return r;
}

int FQuantidadeNiveis(db::Conexao &conexao, const QString &codVendedor)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT COUNT(*) AS N FROM COMISSAONIVEL WHERE CODVENDEDOR = :P"),
                          {{QStringLiteral("P"), codVendedor}});
    const int n = r.vazio() ? 0 : int(r.primeira().inteiro(u"N"));
    return n < 1 ? 1 : n;
}

QString PGravaVendedor(db::Conexao &conexao, const shell::Sessao &sessao, const ParametrosVendedor &p,
                       RegistroCadastro r, const QString &modo,
                       const std::optional<std::vector<ComissaoNivel>> &niveis)
{
    shell::exigeTransacao(conexao, QStringLiteral("PGravaVendedor"));
    const DescricaoCadastro &d = descricaoVendedores();
    const bool inclusao = modo == u"I";
    QString codigo = textoValor(r, "CODVENDEDOR");
    const std::optional<db::Linha> guardado = inclusao ? std::nullopt : armazenado(conexao, codigo);
    if (!inclusao && !guardado)
        throw shell::ErroNegocio(shell::kMsgCodigoNaoCadastrado);

    const QString tipoVendedor =
        textoValor(r, "TIPOVENDEDOR").isEmpty() ? QStringLiteral("V") : textoValor(r, "TIPOVENDEDOR");
    define(r, "TIPOVENDEDOR", tipoVendedor);
    // Passwords are never shown back: an empty field keeps the stored one.
    const bool temSenha = tipoVendedor == u"V" || tipoVendedor == u"C";
    if (!temSenha)
        r[QStringLiteral("SENHATRANSF")] = db::Nulo;
    else if (textoValor(r, "SENHATRANSF").isEmpty() && guardado)
        r[QStringLiteral("SENHATRANSF")] = guardado->valor(u"SENHATRANSF");
    if (!p.farmaciaPopular || (textoValor(r, "SENHAFARMPOP").isEmpty() && guardado)) {
        if (guardado)
            r[QStringLiteral("SENHAFARMPOP")] = guardado->valor(u"SENHAFARMPOP");
        else if (!p.farmaciaPopular)
            r[QStringLiteral("SENHAFARMPOP")] = db::Nulo;
    }
    // The price list: shown only with the seller's own prices, and an unlisted stored value stays.
    const auto preco = r.find(QStringLiteral("PRECOVENDEDOR"));
    const bool semEscolha = preco == r.end() || db::ehNulo(preco->second);
    if (!p.usaPrecoVendedor || semEscolha) {
        if (guardado)
            r[QStringLiteral("PRECOVENDEDOR")] = guardado->valor(u"PRECOVENDEDOR");
        else
            r[QStringLiteral("PRECOVENDEDOR")] = std::int64_t(1);
    }
    if (tipoVendedor == u"R")
        r[QStringLiteral("COMISSAO")] = Decimal(0);
    if (textoValor(r, "ATIVO").isEmpty())
        define(r, "ATIVO", QStringLiteral("S"));
    if (textoValor(r, "MUDAPRECOPDV").isEmpty())
        define(r, "MUDAPRECOPDV", QStringLiteral("N"));

    // The levels' commissions are held to their columns before the seller is written (the seller's
    // own amounts are the repository's).
    if (tipoVendedor == u"R" && niveis)
        for (const ComissaoNivel &n : *niveis) {
            const QString nivel = QStringLiteral("Nível %1").arg(n.nivel, 2, 10, QLatin1Char('0'));
            const std::vector<std::pair<QString, db::Valor>> valores{
                {QStringLiteral("COMISSAOVALOR"), n.valor},
                {QStringLiteral("COMISSAOPERCENTUAL"), n.percentual}};
            shell::PConfereNumerosGravados(
                conexao, QStringLiteral("COMISSAONIVEL"), valores,
                {{QStringLiteral("COMISSAOVALOR"), nivel + QStringLiteral(" R$")},
                 {QStringLiteral("COMISSAOPERCENTUAL"), nivel + QStringLiteral(" %")}});
        }
    shell::RepositorioCadastro repositorio(conexao, d);
    if (inclusao) {
        r[d.chave.campo] = db::Nulo;
        codigo = repositorio.insereComChaveNova(r);
    } else
        repositorio.altera(r);

    if (tipoVendedor != u"R") {
        if (!inclusao)
            conexao.executar(QStringLiteral("DELETE FROM COMISSAONIVEL WHERE CODVENDEDOR = :P"),
                             {{QStringLiteral("P"), codigo}});
    } else if (niveis) {
        conexao.executar(QStringLiteral("DELETE FROM COMISSAONIVEL WHERE CODVENDEDOR = :P"),
                         {{QStringLiteral("P"), codigo}});
        for (const ComissaoNivel &n : *niveis)
            conexao.executar(
                QStringLiteral("INSERT INTO COMISSAONIVEL (CODVENDEDOR, NIVEL, COMISSAOVALOR, "
                               "COMISSAOPERCENTUAL) VALUES (:PCodVendedor, :PNivel, :PComissaoValor, "
                               ":PComissaoPercentual)"),
                {{QStringLiteral("PCodVendedor"), codigo},
                 {QStringLiteral("PNivel"), std::int64_t(n.nivel)},
                 {QStringLiteral("PComissaoValor"), n.valor},
                 {QStringLiteral("PComissaoPercentual"), n.percentual}});
    }
    if (sessao.UsarIntegracao) {
        r[d.chave.campo] = codigo;
        shell::PGravaMvInteg(conexao, QStringLiteral("Vendend"), codigo + QLatin1Char(';'), modo,
                             camposIntegracao(d, r, modo), QStringLiteral("Vendedor"));
    }
    return codigo;
}

QStringList FDocumentosVendedor(db::Conexao &conexao, const QString &codVendedor)
{
    QStringList tipos;
    const auto existe = [&](const char *tabela, const QString &sql) {
        if (!shell::FExisteCampo(conexao, QLatin1String(tabela), QStringLiteral("CODVENDEDOR")))
            return false;
        return !conexao.consultar(sql, {{QStringLiteral("P"), codVendedor}}).vazio();
    };
    const bool segundo =
        shell::FExisteCampo(conexao, QStringLiteral("PEDIDOC"), QStringLiteral("CODVENDEDOR2"));
    if (existe("PEDIDOC", segundo ? QStringLiteral("SELECT FIRST 1 1 FROM PEDIDOC WHERE CODVENDEDOR = :P OR "
                                                   "CODVENDEDOR2 = :P")
                                  : QStringLiteral("SELECT FIRST 1 1 FROM PEDIDOC WHERE CODVENDEDOR = :P")))
        tipos << QStringLiteral("pedido");
    if (existe("ORCCABE", QStringLiteral("SELECT FIRST 1 1 FROM ORCCABE WHERE CODVENDEDOR = :P")))
        tipos << QStringLiteral("orçamento");
    if (existe("NFSAIDC", QStringLiteral("SELECT FIRST 1 1 FROM NFSAIDC WHERE CODVENDEDOR = :P")))
        tipos << QStringLiteral("Nota fiscal");
    return tipos;
}

QString FPerguntaDesativaVendedor(const QStringList &documentos)
{
    return QStringLiteral("Processo abortado. Existe(m) ") + documentos.join(QLatin1Char(',')) +
           QStringLiteral(" para este vendedor, deseja desativa-lo? ");
}

void PDesativaVendedor(db::Conexao &conexao, const shell::Sessao &sessao, const QString &codVendedor)
{
    shell::exigeTransacao(conexao, QStringLiteral("PDesativaVendedor"));
    conexao.executar(QStringLiteral("UPDATE VENDEND SET ATIVO = 'N' WHERE CODVENDEDOR = :P"),
                     {{QStringLiteral("P"), codVendedor}});
    if (sessao.UsarIntegracao) {
        const DescricaoCadastro &d = descricaoVendedores();
        shell::RepositorioCadastro rep(conexao, d);
        if (const auto reg = rep.localiza(codVendedor))
            shell::PGravaMvInteg(conexao, QStringLiteral("Vendend"), codVendedor + QLatin1Char(';'),
                                 QStringLiteral("A"), camposIntegracao(d, *reg, QStringLiteral("A")),
                                 QStringLiteral("Vendedor"));
    }
}

shell::PedidoLista FListaVendedores(db::Conexao &conexao, const shell::Sessao &sessao, const QString &rota,
                                    bool desativados)
{
    shell::PedidoLista pedido;
    pedido.titulo1 = QStringLiteral("Relatorio Vendedor");
    pedido.esquerda2 = sessao.NomeFilialAtual;
    pedido.esquerda3 = sessao.TituloSistema;
    pedido.largura = 160;
    pedido.colunas1 =
        QStringLiteral("Código,000;Nome,007;Endereco,041;Bairro,087;Estado,114;CodCid,124;CodRota,133");
    pedido.colunas2 = QStringLiteral("Cidade,000;CEP,041;Telefone,087;Comissao,114;Nome.Rota,133");
    pedido.opcaoMenu = QStringLiteral("FCdVende");
    QString sql = QStringLiteral("SELECT V.*, C.CIDADE AS NOMECIDADE, R.NOMEROTA FROM VENDEND V "
                                 "LEFT JOIN CIDADES C ON C.CODCIDADE = V.CODCIDADE "
                                 "LEFT JOIN ROTAS R ON R.CODROTA = V.CODROTA WHERE 1 = 1");
    if (!desativados)
        sql += QStringLiteral(" AND COALESCE(V.ATIVO, 'S') <> 'N'");
    if (!rota.trimmed().isEmpty()) {
        QStringList ou;
        for (int i = 1; i <= 10; ++i)
            ou << (i == 1 ? QStringLiteral("V.CODROTA = :PRota")
                          : QStringLiteral("V.CODROTA%1 = :PRota").arg(i));
        sql += QStringLiteral(" AND (") + ou.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    }
    sql += QStringLiteral(" ORDER BY V.CODVENDEDOR");
    const db::Resultado r = rota.trimmed().isEmpty()
                                ? conexao.consultar(sql)
                                : conexao.consultar(sql, {{QStringLiteral("PRota"), rota.trimmed()}});
    for (const db::Linha &l : r) {
        shell::LinhaLista a, b;
        a.textos = {{0, l.texto(u"CODVENDEDOR").trimmed()},        {5, l.texto(u"NOME").trimmed().left(35)},
                    {41, l.texto(u"ENDERECO").trimmed().left(42)}, {84, l.texto(u"BAIRRO").trimmed()},
                    {119, l.texto(u"ESTADO").trimmed()},           {125, l.texto(u"CODCIDADE").trimmed()},
                    {131, l.texto(u"CODROTA").trimmed()}};
        const QString cep = l.texto(u"CEP").trimmed();
        const QString nomeRota = l.texto(u"NOMEROTA").trimmed();
        b.textos = {{0, l.texto(u"NOMECIDADE").trimmed()},
                    {41, cep.isEmpty() ? QString() : cep.left(5) + QLatin1Char('-') + cep.mid(5, 3)},
                    {84, l.texto(u"TELEFONE").trimmed()},
                    {121, shell::FFormataNumero(QStringLiteral("##0.00"), l.decimal(u"COMISSAO")).trimmed()},
                    {131, nomeRota.isEmpty() ? QStringLiteral("-") : nomeRota}};
        pedido.linhas.push_back(a);
        pedido.linhas.push_back(b);
        pedido.linhas.push_back({});
    }
    return pedido;
}

std::vector<const DescricaoCadastro *> cadastrosFornecedores()
{
    return {&descricaoVendedores(), &descricaoFornecedores(), &descricaoAdministradoras(),
            &descricaoFretes()};
}

void registraCadastros()
{
    shell::registraCadastros(cadastrosFornecedores());
}

std::optional<EnderecoCep> FEnderecoDoCep(db::Conexao &conexao, const QString &cep, QString &mensagem)
{
    mensagem.clear();
    clientes::CriteriosCep criterios;
    criterios.cep = QString(cep).remove(QLatin1Char('-')).trimmed();
    std::vector<clientes::LinhaCep> linhas;
    if (criterios.cep.size() == 8)
        for (const clientes::LinhaCep &l : clientes::FPesquisaCep(conexao, criterios))
            if (l.cep.trimmed() == criterios.cep)
                linhas.push_back(l);
    if (linhas.empty()) {
        mensagem = QStringLiteral("CEP não encontrado !");
        return std::nullopt;
    }
    EnderecoCep e;
    e.estado = linhas.front().uf.trimmed().toUpper();
    e.codCidade = clientes::PBuscaCodCidade(conexao, linhas.front());
    if (linhas.size() == 1) {
        e.rua = linhas.front().rua.trimmed().toUpper();
        e.bairro = linhas.front().bairro.trimmed().toUpper();
    }
    return e;
}

namespace {

std::vector<std::pair<QString, QString>> paresCodigoNome(const db::Resultado &r)
{
    std::vector<std::pair<QString, QString>> l;
    for (const db::Linha &linha : r)
        l.emplace_back(linha.texto(u"C").trimmed(), linha.texto(u"N").trimmed());
    return l;
}

} // namespace

std::vector<std::pair<QString, QString>> FListaSupervisores(db::Conexao &conexao)
{
    return paresCodigoNome(conexao.consultar(QStringLiteral(
        "SELECT CODVENDEDOR AS C, NOME AS N FROM VENDEND WHERE TIPOVENDEDOR IN ('S', 'R') ORDER BY NOME")));
}

std::vector<std::pair<QString, QString>> FListaPracas(db::Conexao &conexao)
{
    std::vector<std::pair<QString, QString>> l;
    std::set<QString> vistas;
    for (auto &linha : shell::linhasDaPesquisa(conexao, pesquisaPracas()))
        if (vistas.insert(linha.first).second)
            l.push_back(std::move(linha));
    return l;
}

shell::Recusa FConferePracaPesquisa(db::Conexao &conexao, QString &codPraca)
{
    codPraca = codPraca.trimmed();
    if (codPraca.isEmpty())
        return {};
    codPraca = shell::FZeroEsquerda(codPraca, 4);
    if (shell::nomeCadastrado(conexao, pesquisaPracas(), codPraca))
        return {};
    shell::Recusa r =
        shell::Recusa::de(QStringLiteral("Código da praça não cadastrado!"), QStringLiteral("CodPracaPesq"));
    r.titulo = QStringLiteral("Atenção");
    return r;
}

db::Resultado FPesquisaVendedores(db::Conexao &conexao, const FiltroPesquisaVendedor &filtro)
{
    QString sql =
        QStringLiteral("SELECT NOME, CODVENDEDOR, CGCCPF, ENDERECO, BAIRRO, CODCIDADE, ESTADO, CEP, "
                       "TELEFONE, COMISSAO FROM VENDEND WHERE NOME LIKE :PNome");
    const QString praca = filtro.codPraca.trimmed();
    if (!praca.isEmpty())
        sql += QStringLiteral(" AND CODPRACA = :PCodPraca");
    if (!filtro.tipo.isEmpty())
        sql += QStringLiteral(" AND TIPOVENDEDOR = :PTipo");
    db::Comando comando = conexao.preparar(sql + QStringLiteral(" ORDER BY NOME, CODVENDEDOR"));
    comando.bind(u"PNome", filtro.nome.trimmed().toUpper() + QLatin1Char('%'));
    if (!praca.isEmpty())
        comando.bind(u"PCodPraca", praca);
    if (!filtro.tipo.isEmpty())
        comando.bind(u"PTipo", filtro.tipo);
    return comando.executar();
}

} // namespace fornecedores
