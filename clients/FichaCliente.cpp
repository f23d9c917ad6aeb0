#include "clients/FichaCliente.h"

#include "clients/CamposCodificados.h"
#include "clients/ImportaFornecedor.h"
#include "printing/ListaCadastroTexto.h"
#include "registers/CamposCadastro.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/Sessao.h"

#include <QDate>

namespace clientes {

namespace {

QString cidade(db::Conexao &c, const QString &codigo)
{
    return shell::nomePorCodigo(c, cadastros::campos::pesquisaCidades(), codigo.trimmed()).trimmed();
}

QString campo(const VisaoCliente &v, const char *nome)
{
    const auto it = v.campos.find(QLatin1String(nome));
    return it == v.campos.end() ? QString() : it->second;
}

EnderecoFicha endereco(db::Conexao &c, const VisaoCliente &v, const QString &sufixo)
{
    auto parte = [&](const char *nome) {
        return campo(v, (QLatin1String(nome) + sufixo).toLatin1().constData());
    };
    return {parte("Endereco"), parte("Cep"), parte("Bairro"), cidade(c, parte("CodCidade")), parte("Estado")};
}

void linhaEndereco(impressao::TPrintFast &pf, const QString &rotulo, const QString &separadorCep,
                   const EnderecoFicha &e, int colunaBairro)
{
    pf.PEscreve(rotulo + e.endereco + separadorCep + e.cep, 2, true);
    pf.PEscreve(e.bairro + QStringLiteral(" - ") + e.cidade + QStringLiteral(" - ") + e.estado, colunaBairro,
                true);
}

} // namespace

FichaCliente FMontaFichaCliente(db::Conexao &conexao, const VisaoCliente &v, bool fornecedorVisivel)
{
    FichaCliente f;
    f.codigo = v.codigo;
    f.nome = campo(v, "Nome");
    f.dtNascimento = campo(v, "Dt_Nascimento");
    f.tipoPessoa = v.juridica ? QStringLiteral("JURÍDICA") : QStringLiteral("FÍSICA");
    f.cgccpf = campo(v, "CGCCPF");
    f.inscEst = campo(v, "InscEst");
    f.dtCadastro = campo(v, "Dt_Cadastro");
    f.dtValCad = campo(v, "Dt_ValCad");
    f.limite = campo(v, "LimiteCredito");
    f.fantasia = campo(v, "NomeFantasia");
    f.principal = endereco(conexao, v, QString());
    f.fone = campo(v, "Fone");
    f.fax = campo(v, "Fax");
    f.contato = campo(v, "Contato");
    f.email = campo(v, "EMail");
    f.homePage = campo(v, "HomePage");
    f.observacao = campo(v, "Observacao");
    for (int i = 1; i <= 10; ++i) {
        const QString valor = campo(v, QStringLiteral("EdCampoLivre%1").arg(i).toLatin1().constData());
        if (valor.isEmpty())
            continue;
        const QString coluna = QStringLiteral("CAMPOLIVRECLIE%1").arg(i);
        QString legenda;
        if (shell::FExisteCampo(conexao, QStringLiteral("PARACAD"), coluna)) {
            const db::Resultado r =
                conexao.consultar(QStringLiteral("SELECT FIRST 1 %1 AS V FROM PARACAD").arg(coluna));
            legenda = r.vazio() ? QString() : r.primeira().texto(u"V").trimmed();
        }
        f.camposLivres.emplace_back(legenda, valor);
    }
    const std::pair<const char *, const char16_t *> rotulos[] = {
        {"Status........: ", u"MostraStatus"},   {"Segmento......: ", u"MostraSegmento"},
        {"Vendedor......: ", u"MostraVendedor"}, {"Transportadora: ", u"MostraTransportadora"},
        {"Prazo de Pagto: ", u"MostraPrazo"},    {"Conta Contábil: ", u"MostraContaContabil"},
    };
    for (const auto &[rotulo, caixa] : rotulos) {
        const auto it = v.descricoes.find(QString::fromUtf16(caixa));
        if (it != v.descricoes.end() && !it->second.isEmpty())
            f.descricoes.emplace_back(QString::fromUtf8(rotulo), it->second);
    }
    f.fornecedorVisivel = fornecedorVisivel;
    f.codFornec = campo(v, "CodFornec");
    if (!f.codFornec.isEmpty())
        f.nomeFornec = FNomeFornecedor(conexao, f.codFornec);
    f.cobranca = endereco(conexao, v, QStringLiteral("Cob"));
    f.entrega = endereco(conexao, v, QStringLiteral("Ent"));
    if (shell::FExisteTabela(conexao, QStringLiteral("DEPENDENTE"))) {
        const db::Resultado r = conexao.consultar(
            QStringLiteral("SELECT NOMEDEPENDENTE, PARENTESCO FROM DEPENDENTE WHERE CODCLIENTE = :PCOD"),
            {{QStringLiteral("PCOD"), v.codigo}});
        for (const db::Linha &l : r)
            f.dependentes.emplace_back(l.texto(u"NOMEDEPENDENTE").trimmed(),
                                       l.texto(u"PARENTESCO").trimmed());
    }
    return f;
}

void PPreparaFichaCliente(impressao::TPrintFast &pf, const shell::Sessao &sessao)
{
    impressao::PCabecalhoLista(pf, 80, QStringLiteral("Relatório de Cliente"), sessao.NomeFilialAtual,
                               sessao.TituloSistema);
    pf.HeaderData.Right2 = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}

void PImprimeCliente(impressao::TPrintFast &pf, const FichaCliente &f)
{
    pf.PEscreve(QStringLiteral("Código.....: ") + f.codigo, 2, true);
    QString nome = QStringLiteral("Nome.......: ") + f.nome;
    if (!f.dtNascimento.isEmpty())
        nome += QStringLiteral("     Data Nascimento: ") + f.dtNascimento;
    pf.PEscreve(nome, 2, true);
    pf.PEscreve(QStringLiteral("Tipo Pessoa: ") + f.tipoPessoa, 2, true);
    pf.PEscreve(QStringLiteral("CNPJ/CPF.: ") + f.cgccpf + QStringLiteral("     Insc. Est.: ") + f.inscEst, 2,
                true);
    pf.PEscreve(QString(), 2, true);
    pf.PEscreve(QStringLiteral("Cliente desde....: ") + f.dtCadastro, 2, false);
    pf.PEscreve(QStringLiteral("Renovar em: ") + f.dtValCad, 40, true);
    pf.PEscreve(QStringLiteral("Limite de Crédito: ") + f.limite, 2, true);
    pf.PEscreve(QString(), 2, true);
    if (!f.fantasia.isEmpty()) {
        pf.PEscreve(QStringLiteral("Nome Fantasia.: ") + f.fantasia, 2, true);
        pf.PEscreve(QString(), 2, true);
    }
    linhaEndereco(pf, QStringLiteral("Endereço: "), QStringLiteral("         CEP: "), f.principal, 12);
    pf.PEscreve(QStringLiteral("Fone....: ") + f.fone + QStringLiteral("           Fax: ") + f.fax, 2, true);
    for (const auto &[legenda, valor] : f.camposLivres)
        pf.PEscreve(legenda + QStringLiteral("....: ") + valor, 2, true);
    pf.PEscreve(QStringLiteral("Contato.: ") + f.contato, 2, true);
    pf.PEscreve(QString(), 2, true);
    for (const auto &[rotulo, descricao] : f.descricoes)
        pf.PEscreve(rotulo + descricao, 2, true);
    if (!f.email.isEmpty())
        pf.PEscreve(QStringLiteral("E-mail........: ") + f.email, 2, true);
    if (f.fornecedorVisivel && !f.codFornec.isEmpty())
        pf.PEscreve(QStringLiteral("Fornecedor....: ") + f.codFornec +
                        (f.nomeFornec.isEmpty() ? QString() : QStringLiteral(" / ") + f.nomeFornec),
                    2, true);
    if (!f.homePage.isEmpty())
        pf.PEscreve(QStringLiteral("Home Page.....: ") + f.homePage, 2, true);
    if (!f.observacao.isEmpty())
        pf.PEscreve(QStringLiteral("Observação....: ") + f.observacao, 2, true);
    pf.PEscreve(QString(), 2, true);
    if (!f.cobranca.endereco.isEmpty()) {
        linhaEndereco(pf, QStringLiteral("Endereco de Cobrança: "), QStringLiteral("     CEP: "), f.cobranca,
                      24);
        pf.PEscreve(QString(), 2, true);
    }
    if (!f.entrega.endereco.isEmpty()) {
        linhaEndereco(pf, QStringLiteral("Endereco de Entrega: "), QStringLiteral("     CEP: "), f.entrega,
                      23);
        pf.PEscreve(QString(), 2, true);
    }
    if (!f.dependentes.empty()) {
        pf.PEscreve(QStringLiteral("Dependentes: "), 2, false);
        for (const auto &[nome, parentesco] : f.dependentes)
            pf.PEscreve(nome + QStringLiteral(" - ") + parentesco, 15, true);
    }
}

} // namespace clientes
