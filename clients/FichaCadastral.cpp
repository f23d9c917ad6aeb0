#include "clients/FichaCadastral.h"

#include "clients/Cliente.h"
#include "clients/MensagensClientes.h"
#include "registers/AcessoCadastros.h"
#include "shell/cadastro/CodigoNovo.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/ValidaDocumentos.h"
#include "shell/texto/Validacao.h"

namespace clientes {

namespace {

const QStringList kDatas = {QStringLiteral("DATANASCIMENTOCLI"), QStringLiteral("DTEXPDOCCLI"),
                            QStringLiteral("DATANASCIMENTOCON"), QStringLiteral("DTEXPRGCON"),
                            QStringLiteral("DATANASCIMENTODEV"), QStringLiteral("DTEXPDOCDEV")};

QString mensagemDaExcecao(const std::exception &e)
{
    if (const auto *n = dynamic_cast<const shell::ErroNegocio *>(&e))
        return n->texto();
    return QString::fromStdString(e.what());
}

ResultadoFicha recusa(const QString &mensagem, int pagina, int folha, const QString &campo)
{
    ResultadoFicha r;
    r.recusa = shell::Recusa::de(mensagem, campo);
    r.pagina = pagina;
    r.folha = folha;
    return r;
}

QString digitos(const QString &s)
{
    QString d;
    for (QChar c : s)
        if (c.isDigit())
            d += c;
    return d;
}

// A date column's value: a QDate, or the text typed, or null.
db::Valor comoData(const db::Valor &v)
{
    if (std::holds_alternative<QDate>(v) || db::ehNulo(v))
        return v;
    const QString t = db::paraTexto(v).trimmed();
    if (QString(t).remove(u'/').remove(u'_').trimmed().isEmpty())
        return db::Nulo;
    const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? db::Valor(d) : db::Nulo;
}

FichaModelo lidaDe(const db::Linha &l)
{
    FichaModelo f;
    f.codCliente = l.texto(u"CODCLIENTE");
    f.codFicha = int(l.inteiro(u"CODFICHA"));
    for (const QString &c : colunasFicha())
        f.valores[c] = l.valor(c);
    return f;
}

bool vazio(const FichaModelo &f, const QString &coluna)
{
    return f.texto(coluna).trimmed().isEmpty();
}

// The client columns the application fills; the billing and delivery address only for a new one.
std::map<QString, db::Valor> dadosDoCliente(const FichaModelo &f, bool novo)
{
    std::map<QString, db::Valor> v;
    const QString doc = f.texto(QStringLiteral("CGCCPFCLI"));
    v[QStringLiteral("PESSOA_FJ")] = doc.size() == 11 ? QStringLiteral("F") : QStringLiteral("J");
    v[QStringLiteral("NOME")] = f.texto(QStringLiteral("NOMECLI"));
    v[QStringLiteral("DT_NASCIMENTO")] = comoData(f.valores.count(QStringLiteral("DATANASCIMENTOCLI"))
                                                      ? f.valores.at(QStringLiteral("DATANASCIMENTOCLI"))
                                                      : db::Nulo);
    v[QStringLiteral("CGCCPF")] = doc;
    const std::pair<const char *, const char *> endereco[] = {{"ENDERECO", "ENDERECORESCLI"},
                                                              {"BAIRRO", "BAIRRORESCLI"},
                                                              {"CODCIDADE", "CODCIDADERESCLI"},
                                                              {"ESTADO", "UFRESCLI"},
                                                              {"CEP", "CEPRESCLI"}};
    for (const auto &[cliente, ficha] : endereco) {
        const QString valor = f.texto(QLatin1String(ficha));
        v[QLatin1String(cliente)] = valor;
        if (novo) {
            v[QLatin1String(cliente) + QStringLiteral("COB")] = valor;
            v[QLatin1String(cliente) + QStringLiteral("ENT")] = valor;
        }
    }
    v[QStringLiteral("FONE")] = f.texto(QStringLiteral("TELEFONECLI"));
    const CelularCliente cel = FCelularDaFicha(f.texto(QStringLiteral("CELULARCLI")));
    if (cel.numero)
        v[QStringLiteral("CELULAR")] = *cel.numero;
    if (cel.prefixo)
        v[QStringLiteral("PREFIXCELULAR")] = *cel.prefixo;
    v[QStringLiteral("EMAIL")] = f.texto(QStringLiteral("EMAILCLI"));
    if (novo)
        v[QStringLiteral("DT_CADASTRO")] = QDate::currentDate();
    return v;
}

// Another client's application with the same document in the column.
bool outraFichaCom(db::Conexao &conexao, const QString &coluna, const QString &documento,
                   const QString &codCliente)
{
    return !conexao
                .consultar(
                    QStringLiteral("SELECT 1 FROM FICHACADASTRAL WHERE %1 = :PDOC AND CODCLIENTE <> :PCOD")
                        .arg(coluna),
                    {{QStringLiteral("PDOC"), documento}, {QStringLiteral("PCOD"), codCliente}})
                .vazio();
}

struct OutroDocumento
{
    const char *nome, *numero;
    int tamanho;
    const char *tipo, *branco, *incompleto;
    const QString *invalido;
    int pagina, folha;
};

const OutroDocumento kOutrosDocumentos[] = {
    {"NOMEEMP", "CNPJEMP", 14, "J", "CNPJ não pode ser em branco.", "CNPJ Incompleto!",
     &shell::kMsgCnpjInvalido, 0, 0},
    {"NOMECON", "CPFCON", 11, "F", "CPF não pode ser em branco!", "CPF Incompleto!", &shell::kMsgCpfInvalido,
     1, 1},
    {"NOMEEMPCON", "CNPJEMPCON", 14, "J", "CNPJ não pode ser em branco!", "CNPJ Incompleto!",
     &shell::kMsgCnpjInvalidoMaiusculo, 1, 1},
    {"NOMEDEV", "CPFDEV", 11, "F", "CPF não pode ser em branco.", "CPF Incompleto!",
     &shell::kMsgCpfInvalidoMaiusculo, 2, 0},
};

} // namespace

QString FichaModelo::texto(const QString &coluna) const
{
    const auto it = valores.find(coluna);
    return it == valores.end() ? QString() : db::paraTexto(it->second);
}

const QStringList &colunasFicha()
{
    static const QStringList c =
        QStringLiteral("NOMECLI CGCCPFCLI DATANASCIMENTOCLI DOCUMENTOCLI RGCLI ORGAOEMISSORCLI UFCLI "
                       "DTEXPDOCCLI ESTADOCIVILCLI NOMEMAECLI NOMEPAICLI NATURALIDADE ENDERECORESCLI "
                       "BAIRRORESCLI UFRESCLI CODCIDADERESCLI CEPRESCLI ANORESCLI MESRESCLI "
                       "TIPORESIDENCIARESCLI TELEFONECLI TIPOTELCLI CELULARCLI EMAILCLI NOMEEMP "
                       "TIPOSERVICOCLI CNPJEMP ENDERECOEMP BAIRROEMP CEPEMP UFEMP CODCIDADEEMP "
                       "TELEFONEEMP RAMALEMP DATAADMISSAOCLI CARGOFUNCAOCLI RENDACLI OUTRASRENDASCLI "
                       "NOMEREF1 NOMEREF2 TELEFONEREF1 TELEFONEREF2 REFCOMERCIAL1 REFCOMERCIAL2 "
                       "REFCOMERCIAL3 NUMBANCOCLI NOMEBANCOCLI CODAGENCIACLI CONTACLI TIPOCONTACLI "
                       "TEMPOCONTACLI TELAGENCIACLI NOMECON CPFCON DATANASCIMENTOCON RGCON "
                       "ORGAOEMISSORCON UFCON DTEXPRGCON NOMEEMPCON CNPJEMPCON TIPOSERVICOCON "
                       "CARGOFUNCAOCON RENDACON TELEFONECON RAMALCON NOMEDEV CPFDEV DATANASCIMENTODEV "
                       "TIPODOCUMENTODEV DOCUMENTODEV ORGAOEMISSORDEV UFDEV DTEXPDOCDEV ESTADOCIVILDEV "
                       "NOMEMAEDEV ENDERECORESDEV BAIRRORESDEV CEPRESDEV UFRESDEV CODCIDADEDEV "
                       "ANORESDEV MESRESDEV TIPORESIDENCIARESDEV TELEFONERESDEV TIPOTELRESDEV "
                       "CELULARDEV NOBENEFICIO BANCOBENEFICIO NOCARTAO NUMBANCODEV NOMEBANCODEV "
                       "CODAGENCIADEV CONTADEV TIPOCONTADEV TEMPOCONTADEV TELAGENCIADEV OBSERVACAO")
            .split(u' ');
    return c;
}

int FProximoCodFicha(db::Conexao &conexao)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT MAX(CODFICHA) AS M FROM FICHACADASTRAL"));
    return r.primeira().nulo(u"M") ? 1 : int(r.primeira().inteiro(u"M")) + 1;
}

std::optional<FichaModelo> FCarregaFicha(db::Conexao &conexao, const QString &codCliente)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT * FROM FICHACADASTRAL WHERE CODCLIENTE = :PCODCLIENTE ORDER BY CODFICHA"),
        {{QStringLiteral("PCODCLIENTE"), shell::FZeroEsquerda(codCliente, 8)}});
    if (r.vazio())
        return std::nullopt;
    return lidaDe(r.primeira());
}

bool FExisteFicha(db::Conexao &conexao, const QString &codCliente, int codFicha)
{
    return !conexao
                .consultar(QStringLiteral("SELECT 1 FROM FICHACADASTRAL WHERE CODCLIENTE = :PCODCLIENTE AND "
                                          "CODFICHA = :PCODFICHA"),
                           {{QStringLiteral("PCODCLIENTE"), shell::FZeroEsquerda(codCliente, 8)},
                            {QStringLiteral("PCODFICHA"), std::int64_t(codFicha)}})
                .vazio();
}

std::optional<FichaModelo> FCarregaFichaDoDocumento(db::Conexao &conexao, const QString &cgcCpf)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT FIRST 1 * FROM FICHACADASTRAL WHERE CGCCPFCLI = :PDOC ORDER BY CODFICHA"),
        {{QStringLiteral("PDOC"), digitos(cgcCpf)}});
    if (r.vazio())
        return std::nullopt;
    return lidaDe(r.primeira());
}

std::vector<FichaModelo> FPesquisaFichas(db::Conexao &conexao, const QString &nome)
{
    std::vector<FichaModelo> v;
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral("SELECT * FROM FICHACADASTRAL WHERE NOMECLI STARTING WITH :PNOME ORDER BY "
                            "NOMECLI, CODFICHA"),
             {{QStringLiteral("PNOME"), nome.trimmed().toUpper()}}))
        v.push_back(lidaDe(l));
    return v;
}

ParametrosFicha FLeParametrosFicha(db::Conexao &conexao)
{
    ParametrosFicha p;
    const db::Resultado cad = conexao.consultar(QStringLiteral("SELECT FIRST 1 BLOQCGCINVCLI FROM PARACAD"));
    p.bloqCgcInvalido = !cad.vazio() && cad.primeira().texto(u"BLOQCGCINVCLI").trimmed() == u"S";
    const db::Resultado fat = conexao.consultar(QStringLiteral("SELECT FIRST 1 BLOQUEIACPFCGC FROM PARAFAT"));
    p.bloqueiaDuplicado = !fat.vazio() && fat.primeira().texto(u"BLOQUEIACPFCGC").trimmed() == u"0";
    return p;
}

QString FLeMascaraTelefoneFicha(db::Conexao &conexao)
{
    const db::Resultado r = conexao.consultar(QStringLiteral("SELECT FIRST 1 MASCARATELEFONE FROM PARACAD"));
    return r.vazio() ? QString() : r.primeira().texto(u"MASCARATELEFONE").trimmed();
}

namespace {

// One position of an edit mask: a literal or a place to type.
struct PosicaoMascara
{
    bool literal;
    QChar caractere; // the literal, or the input mask character
};

struct MascaraLida
{
    std::vector<PosicaoMascara> posicoes;
    bool gravaLiterais = true;
    QChar branco = u'_';
};

MascaraLida leMascara(const QString &mascara)
{
    MascaraLida m;
    const QStringList partes = mascara.split(u';');
    if (partes.size() > 1 && partes[1].trimmed() == u"0")
        m.gravaLiterais = false;
    if (partes.size() > 2 && !partes[2].isEmpty())
        m.branco = partes[2][0];
    const QString corpo = partes.value(0);
    for (qsizetype i = 0; i < corpo.size(); ++i) {
        const QChar c = corpo[i];
        if (c == u'\\' && i + 1 < corpo.size()) {
            m.posicoes.push_back({true, corpo[++i]});
            continue;
        }
        switch (c.unicode()) {
        case '0': // required digit
            m.posicoes.push_back({false, u'9'});
            break;
        case '9': // optional digit
            m.posicoes.push_back({false, u'0'});
            break;
        case '#':
            m.posicoes.push_back({false, u'#'});
            break;
        case 'L':
            m.posicoes.push_back({false, u'A'});
            break;
        case 'l':
            m.posicoes.push_back({false, u'a'});
            break;
        case 'A':
            m.posicoes.push_back({false, u'N'});
            break;
        case 'a':
            m.posicoes.push_back({false, u'n'});
            break;
        case 'C':
            m.posicoes.push_back({false, u'X'});
            break;
        case 'c':
            m.posicoes.push_back({false, u'x'});
            break;
        case '!':
        case '>':
        case '<':
            break; // case and blank handling, no position
        default:
            m.posicoes.push_back({true, c});
        }
    }
    return m;
}

} // namespace

QString FMascaraTelefoneQt(const QString &mascara)
{
    const MascaraLida m = leMascara(mascara);
    if (m.posicoes.empty())
        return {};
    static const QString especiais = QStringLiteral("AaNnXx90Dd#HhBb><!{}[]\\");
    QString qt;
    for (const PosicaoMascara &p : m.posicoes) {
        if (p.literal && especiais.contains(p.caractere))
            qt += u'\\';
        qt += p.caractere;
    }
    return qt + u';' + (m.branco == u' ' ? QChar(u' ') : m.branco);
}

QString FTelefoneSemMascara(const QString &mascara, const QString &exibido, int largura)
{
    const MascaraLida m = leMascara(mascara);
    if (m.posicoes.empty())
        return exibido.trimmed();
    const auto le = [&](bool literais) {
        QString texto;
        bool digitou = false;
        for (std::size_t i = 0; i < m.posicoes.size() && i < std::size_t(exibido.size()); ++i) {
            const QChar c = exibido[qsizetype(i)];
            if (m.posicoes[i].literal) {
                if (literais)
                    texto += c;
            } else if (c != m.branco && c != u' ') {
                texto += c;
                digitou = true;
            } else if (literais) {
                texto += u' ';
            }
        }
        return digitou ? texto.trimmed() : QString();
    };
    // A mask whose literals would not fit the column keeps the typed characters only.
    const QString comLiterais = m.gravaLiterais ? le(true) : QString();
    return m.gravaLiterais && comLiterais.size() <= largura ? comLiterais : le(false);
}

QString FVerificaEstadoFicha(db::Conexao &conexao, const QString &uf, const QString &mensagemBranco)
{
    if (uf.trimmed().isEmpty())
        return mensagemBranco;
    if (!cadastros::FEstadoCadastrado(conexao, uf.trimmed().toUpper()))
        return shell::kMsgEstadoNaoCadastradoPonto;
    return {};
}

std::vector<std::pair<QString, QString>> FCidadesDoEstado(db::Conexao &conexao, const QString &uf)
{
    std::vector<std::pair<QString, QString>> cidades;
    for (const cadastros::Cidade &c : cadastros::FCidadesDoEstado(conexao, uf.trimmed().toUpper()))
        cidades.emplace_back(c.codigo, c.nome);
    return cidades;
}

ResultadoFicha FValidaDataFicha(QString &texto, int anoBase, const QDate &hoje)
{
    if (QString(texto).remove(u'/').remove(u'_').trimmed().isEmpty()) {
        texto.clear();
        return {};
    }
    QDate d;
    std::vector<shell::Aviso> avisos;
    try {
        const QString completo = shell::FCompletaData(texto, hoje, anoBase, avisos);
        d = QDate::fromString(completo, QStringLiteral("dd/MM/yyyy"));
        if (d.isValid())
            texto = completo;
    } catch (const std::exception &) {
    }
    if (!d.isValid()) {
        texto.clear();
        ResultadoFicha r = recusa(QStringLiteral("Data Inválida!"), 0, 0, {});
        r.recusa.avisos = std::move(avisos);
        return r;
    }
    if (d > hoje) {
        texto.clear();
        return recusa(QStringLiteral("A data não pode ser maior que a data atual."), 0, 0, {});
    }
    return {};
}

ResultadoFicha FValidaMesAnoFicha(QString &texto, const QString &mensagemFutura, const QDate &hoje)
{
    QString t = texto.trimmed();
    t.remove(u'_');
    if (t.remove(u'/').trimmed().isEmpty()) {
        texto.clear();
        return {};
    }
    const QString d = digitos(texto);
    const int mes = d.left(2).toInt();
    QDate data;
    if (d.size() == 6 && mes >= 1 && mes <= 12)
        data = QDate(d.mid(2).toInt(), mes, 1);
    if (!data.isValid()) {
        texto.clear();
        return recusa(shell::kMsgDataInvalida, 0, 0, {});
    }
    texto = d;
    if (data > hoje) {
        texto.clear();
        return recusa(mensagemFutura, 0, 0, {});
    }
    return {};
}

ResultadoFicha FValidaFicha(db::Conexao &conexao, FichaModelo &f, const QString &modo,
                            const ParametrosFicha &p, int anoBase, const QDate &hoje)
{
    ResultadoFicha r;
    const auto em = [](ResultadoFicha x, int pagina, int folha, const QString &campo) {
        x.pagina = pagina;
        x.folha = folha;
        x.recusa.campo = campo;
        return x;
    };
    if (vazio(f, QStringLiteral("NOMECLI")))
        return recusa(QStringLiteral("O nome do cliente não pode ficar em branco."), 0, 0,
                      QStringLiteral("NOMECLI"));

    // The applicant's document.
    const QString doc = digitos(f.texto(QStringLiteral("CGCCPFCLI")));
    f.valores[QStringLiteral("CGCCPFCLI")] = doc;
    if (doc.isEmpty()) {
        if (p.bloqCgcInvalido)
            return recusa(QStringLiteral("O Campo CPF/CNPJ não pode ficar em branco !"), 0, 0,
                          QStringLiteral("CGCCPFCLI"));
        r.recusa.avisa(QStringLiteral("O Campo CPF/CNPJ não pode ficar em branco !"));
    } else {
        if (doc.size() != 11 && doc.size() != 14)
            return recusa(QStringLiteral("CNPJ/CPF Incompleto!"), 0, 0, QStringLiteral("CGCCPFCLI"));
        if (!shell::FValidaCpfCnpj(doc, doc.size() == 11 ? QStringLiteral("F") : QStringLiteral("J"))) {
            if (p.bloqCgcInvalido)
                return recusa(QStringLiteral("CNPJ/CPF inválido!"), 0, 0, QStringLiteral("CGCCPFCLI"));
            r.recusa.avisa(QStringLiteral("CNPJ/CPF inválido!"));
        }
        if ((modo == u"I" || modo == u"A") &&
            outraFichaCom(conexao, QStringLiteral("CGCCPFCLI"), doc, f.codCliente)) {
            if (p.bloqueiaDuplicado)
                return recusa(QStringLiteral("Já existe uma ficha cadastral para este CPF/CNPJ"), 0, 0,
                              QStringLiteral("CGCCPFCLI"));
            r.recusa.avisa(QStringLiteral("Já existe uma ficha cadastral para este CPF/CNPJ"));
        }
    }

    const auto data = [&](const char *coluna, int pagina, int folha) {
        QString t = f.texto(QLatin1String(coluna));
        if (const auto *d = std::get_if<QDate>(&f.valores[QLatin1String(coluna)]))
            t = d->toString(QStringLiteral("dd/MM/yyyy"));
        ResultadoFicha x = FValidaDataFicha(t, anoBase, hoje);
        f.valores[QLatin1String(coluna)] = comoData(t);
        return em(x, pagina, folha, QLatin1String(coluna));
    };
    const auto mesAno = [&](const char *coluna, int pagina, int folha, const QString &futura) {
        QString t = f.texto(QLatin1String(coluna));
        ResultadoFicha x = FValidaMesAnoFicha(t, futura, hoje);
        f.valores[QLatin1String(coluna)] = t;
        return em(x, pagina, folha, QLatin1String(coluna));
    };
    if (ResultadoFicha x = data("DATANASCIMENTOCLI", 0, 0); !x.ok())
        return x;
    const QString meses = f.texto(QStringLiteral("MESRESCLI")).trimmed();
    if (!meses.isEmpty() && !(meses.toInt() >= 0 && meses.toInt() <= 12 && digitos(meses) == meses)) {
        f.valores[QStringLiteral("MESRESCLI")] = db::Nulo;
        return recusa(QStringLiteral("Número de meses inválido."), 0, 0, QStringLiteral("MESRESCLI"));
    }
    const QString futura = clientes::kMsgDataFutura;
    if (ResultadoFicha x = mesAno("DATAADMISSAOCLI", 0, 0, clientes::kMsgDataAdmissaoFutura); !x.ok())
        return x;
    if (ResultadoFicha x = mesAno("TEMPOCONTACLI", 1, 0, futura); !x.ok())
        return x;
    if (ResultadoFicha x = mesAno("TEMPOCONTADEV", 2, 1, futura); !x.ok())
        return x;
    for (const auto &[coluna, pagina, folha] :
         {std::tuple{"DTEXPDOCCLI", 0, 0}, std::tuple{"DATANASCIMENTOCON", 1, 1},
          std::tuple{"DATANASCIMENTODEV", 2, 0}, std::tuple{"DTEXPDOCDEV", 2, 0},
          std::tuple{"DTEXPRGCON", 1, 1}})
        if (ResultadoFicha x = data(coluna, pagina, folha); !x.ok())
            return x;

    for (const OutroDocumento &o : kOutrosDocumentos) {
        const QString numero = digitos(f.texto(QLatin1String(o.numero)));
        f.valores[QLatin1String(o.numero)] = numero.isEmpty() ? db::Nulo : db::Valor(numero);
        if (vazio(f, QLatin1String(o.nome)) && numero.isEmpty())
            continue;
        const auto falha = [&](const QString &m) {
            return recusa(m, o.pagina, o.folha, QLatin1String(o.numero));
        };
        if (numero.isEmpty()) {
            if (p.bloqCgcInvalido)
                return falha(QString::fromUtf8(o.branco));
            r.recusa.avisa(QString::fromUtf8(o.branco)).avisa(*o.invalido);
            continue;
        }
        if (numero.size() != o.tamanho)
            return falha(QString::fromUtf8(o.incompleto));
        if (!shell::FValidaCpfCnpj(numero, QLatin1String(o.tipo))) {
            if (p.bloqCgcInvalido)
                return falha(*o.invalido);
            r.recusa.avisa(*o.invalido);
        }
        if (QLatin1String(o.numero) == u"CPFDEV" && (modo == u"I" || modo == u"A") &&
            outraFichaCom(conexao, QStringLiteral("CPFDEV"), numero, f.codCliente)) {
            if (p.bloqueiaDuplicado)
                return falha("Já existe uma ficha cadastral para este CPF");
            r.recusa.avisa(QStringLiteral("Já existe uma ficha cadastral para este CPF"));
        }
    }
    return r;
}

void PGravaFicha(db::Conexao &conexao, const shell::Sessao &sessao, FichaModelo &f, bool inclusao)
{
    f.avisos.clear();
    const FichaModelo antes = f;
    db::Transacao t(conexao);
    try {
        const QString doc = f.texto(QStringLiteral("CGCCPFCLI"));
        if (inclusao) {
            const db::Resultado c =
                doc.isEmpty() ? db::Resultado()
                              : conexao.consultar(
                                    QStringLiteral("SELECT FIRST 1 CODCLIENTE FROM CLIENTE WHERE CGCCPF = "
                                                   ":PDOC ORDER BY CODCLIENTE"),
                                    {{QStringLiteral("PDOC"), doc}});
            if (!c.vazio()) {
                f.codCliente = c.primeira().texto(u"CODCLIENTE");
            } else {
                // The one client save: its code from the branch counter, its audit and integration.
                ClienteModelo m;
                m.valores = dadosDoCliente(f, true);
                f.codCliente = PGravaCliente(conexao, sessao, m);
                f.avisos = m.avisos;
            }
        }
        QStringList colunas = colunasFicha();
        for (const QString &d : kDatas)
            f.valores[d] = comoData(f.valores.count(d) ? f.valores.at(d) : db::Nulo);
        const auto liga = [&](db::Comando &cmd) {
            for (const QString &c : colunas) {
                const auto it = f.valores.find(c);
                cmd.bind(c, it == f.valores.end() ? db::Nulo : it->second);
            }
        };
        if (inclusao) {
            f.codFicha =
                shell::insereComCodigoNovo(
                    [&] { return QString::number(FProximoCodFicha(conexao)); },
                    [&](const QString &codigo) {
                        QStringList marcas;
                        for (const QString &c : colunas)
                            marcas << u':' + c;
                        db::Comando cmd = conexao.preparar(
                            QStringLiteral("INSERT INTO FICHACADASTRAL (CODCLIENTE, "
                                           "CODFICHA, %1) VALUES (:PCODCLIENTE, "
                                           ":PCODFICHA, %2)")
                                .arg(colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))));
                        liga(cmd);
                        cmd.bind(u"PCODCLIENTE", f.codCliente)
                            .bind(u"PCODFICHA", std::int64_t(codigo.toInt()))
                            .executar();
                    })
                    .toInt();
        } else {
            QStringList sets;
            for (const QString &c : colunas)
                sets << c + QStringLiteral(" = :") + c;
            db::Comando cmd =
                conexao.preparar(QStringLiteral("UPDATE FICHACADASTRAL SET %1 WHERE CODCLIENTE = "
                                                ":PCODCLIENTE AND CODFICHA = :PCODFICHA")
                                     .arg(sets.join(QStringLiteral(", "))));
            liga(cmd);
            cmd.bind(u"PCODCLIENTE", f.codCliente).bind(u"PCODFICHA", std::int64_t(f.codFicha)).executar();
            const std::map<QString, db::Valor> dados = dadosDoCliente(f, false);
            QStringList atribuicoes;
            for (const auto &[c, v] : dados)
                atribuicoes << c + QStringLiteral(" = :") + c;
            db::Comando cli =
                conexao.preparar(QStringLiteral("UPDATE CLIENTE SET %1 WHERE CODCLIENTE = :PCODCLIENTE")
                                     .arg(atribuicoes.join(QStringLiteral(", "))));
            for (const auto &[c, v] : dados)
                cli.bind(c, v);
            cli.bind(u"PCODCLIENTE", f.codCliente).executar();
            if (cli.linhasAfetadas() == 0)
                f.avisos.push_back({shell::TipoMensagem::Aviso, QStringLiteral("Cliente não encontrado."),
                                    QStringLiteral("Aviso")});
        }
        t.confirmar();
    } catch (const std::exception &e) {
        t.desfazer();
        const QString causa = mensagemDaExcecao(e);
        std::vector<shell::Aviso> avisos = std::move(f.avisos);
        f = antes;
        f.avisos = std::move(avisos);
        throw shell::ErroNegocio(QStringLiteral("Ocorreu um erro durante a gravação da ficha cadastral:\r") +
                                 causa);
    }
}

shell::Recusa FRecusaExclusaoFicha(const FichaModelo &f)
{
    if (f.codCliente.isEmpty())
        return shell::Recusa::de(QStringLiteral("Não há cliente selecionado para exclusão."), {},
                                 shell::TipoMensagem::Informacao)
            .comTitulo(QStringLiteral("Informação"));
    return {};
}

void PExcluiFicha(db::Conexao &conexao, const FichaModelo &f)
{
    conexao.executar(
        QStringLiteral(
            "DELETE FROM FICHACADASTRAL WHERE CODCLIENTE = :PCODCLIENTE AND CODFICHA = :PCODFICHA"),
        {{QStringLiteral("PCODCLIENTE"), f.codCliente},
         {QStringLiteral("PCODFICHA"), std::int64_t(f.codFicha)}});
}

bool FExisteCliente(db::Conexao &conexao, const QString &codCliente, const QString &cgcCpf)
{
    if (codCliente.trimmed().isEmpty() && cgcCpf.trimmed().isEmpty())
        return false;
    QString sql = QStringLiteral("SELECT 1 FROM CLIENTE WHERE CODCLIENTE IS NOT NULL");
    if (!codCliente.trimmed().isEmpty())
        sql += QStringLiteral(" AND CODCLIENTE = :PCODCLIENTE");
    if (!cgcCpf.trimmed().isEmpty())
        sql += QStringLiteral(" AND CGCCPF = :PCGCCPF");
    db::Comando cmd = conexao.preparar(sql);
    if (!codCliente.trimmed().isEmpty())
        cmd.bind(u"PCODCLIENTE", codCliente.trimmed());
    if (!cgcCpf.trimmed().isEmpty())
        cmd.bind(u"PCGCCPF", cgcCpf.trimmed());
    return !cmd.executar().vazio();
}

std::optional<FichaModelo> FFichaDoCliente(db::Conexao &conexao, const QString &cgcCpf)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT FIRST 1 C.*, F.DTEXPDOCCLI FROM CLIENTE C LEFT JOIN FICHACADASTRAL F ON F.CODCLIENTE = "
            "C.CODCLIENTE WHERE C.CGCCPF = :PCGCCPF ORDER BY C.CODCLIENTE"),
        {{QStringLiteral("PCGCCPF"), cgcCpf}});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    FichaModelo f;
    f.codCliente = l.texto(u"CODCLIENTE");
    f.valores[QStringLiteral("NOMECLI")] = l.texto(u"NOME");
    f.valores[QStringLiteral("DATANASCIMENTOCLI")] = l.valor(u"DT_NASCIMENTO");
    f.valores[QStringLiteral("DTEXPDOCCLI")] = l.valor(u"DTEXPDOCCLI");
    f.valores[QStringLiteral("CGCCPFCLI")] = l.texto(u"CGCCPF");
    f.valores[QStringLiteral("ENDERECORESCLI")] = l.texto(u"ENDERECO");
    f.valores[QStringLiteral("BAIRRORESCLI")] = l.texto(u"BAIRRO");
    f.valores[QStringLiteral("CODCIDADERESCLI")] = l.texto(u"CODCIDADE");
    f.valores[QStringLiteral("UFRESCLI")] = l.texto(u"ESTADO");
    f.valores[QStringLiteral("CEPRESCLI")] = l.texto(u"CEP");
    f.valores[QStringLiteral("TELEFONECLI")] = l.texto(u"FONE");
    if (const auto cel = FCelularDoCliente(l.texto(u"PREFIXCELULAR"), l.texto(u"CELULAR")))
        f.valores[QStringLiteral("CELULARCLI")] = *cel;
    f.valores[QStringLiteral("EMAILCLI")] = l.texto(u"EMAIL");
    return f;
}

CelularCliente FCelularDaFicha(const QString &celular)
{
    CelularCliente c;
    if (celular.size() >= 10) {
        c.prefixo = celular.left(2);
        c.numero = celular.mid(2);
    } else if (celular.size() == 8) {
        c.numero = celular;
    }
    return c;
}

std::optional<QString> FCelularDoCliente(const QString &prefixo, const QString &numero)
{
    const QString p = prefixo.trimmed();
    if (p.isEmpty() || p.size() > 4 || p.size() < 2)
        return std::nullopt;
    return p.right(2) + numero.trimmed();
}

} // namespace clientes

namespace clientes {

db::Resultado FConsultaImpressaoFicha(db::Conexao &conexao, const QString &codCliente)
{
    return conexao.consultar(
        QStringLiteral(
            "SELECT F.CODCLIENTE, F.CODFICHA, F.NOMECLI, F.DATANASCIMENTOCLI, F.NOMECON, "
            "F.DATANASCIMENTOCON, F.ENDERECORESCLI, F.BAIRRORESCLI, F.CEPRESCLI, F.NOMEMAECLI, F.NOMEPAICLI, "
            "F.CGCCPFCLI, F.RGCLI, F.NATURALIDADE, F.NOMEEMP, F.ENDERECOEMP, F.CARGOFUNCAOCLI, F.RENDACLI, "
            "F.RENDACON, F.OUTRASRENDASCLI, F.EMAILCLI, F.TELEFONECLI, F.NOMEREF1, F.TELEFONEREF1, "
            "F.NOMEREF2, F.TELEFONEREF2, F.TELEFONEEMP, F.CELULARCLI, "
            "CR.CIDADE || ' / ' || F.UFRESCLI AS CIDADEUF, CE.CIDADE || ' / ' || F.UFEMP AS CIDADEUFEMP, "
            "C.DT_CADASTRO, C.INSCEST, C.HOMEPAGE, C.OBSERVACAO, C.DT_VALCAD, C.DT_PRIMVENDA, "
            "C.LIMITECREDITO FROM FICHACADASTRAL F LEFT JOIN CIDADES CR ON CR.CODCIDADE = "
            "F.CODCIDADERESCLI LEFT JOIN CIDADES CE ON CE.CODCIDADE = F.CODCIDADEEMP LEFT JOIN CLIENTE C "
            "ON C.CODCLIENTE = F.CODCLIENTE WHERE F.CODCLIENTE = :PCODCLIENTE ORDER BY F.CODFICHA"),
        {{QStringLiteral("PCODCLIENTE"), codCliente}});
}

} // namespace clientes
